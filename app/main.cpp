#include "app/MainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TMainForm form;
    form.show();
    return app.exec();
}
