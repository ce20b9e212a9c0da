#include "app/MainForm.h"
#include "game/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setOrganizationName(QStringLiteral("Ivel"));
    InstallFontSubstitutes();
    TMainForm form;
    form.show();
    return app.exec();
}
