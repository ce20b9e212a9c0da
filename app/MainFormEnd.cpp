#include "app/MainForm.h"
#include "app/SettingsKeeper.h"

#include <QLineEdit>
#include <QMessageBox>

void TMainForm::CreateSettingsKeeper()
{
    FSettingsKeeper = std::make_unique<TSettingsKeeper>([this] {
        TNameTexts names;
        for (int p = 1; p <= MaxPlayers; ++p)
            names[p] = PlayerName[p]->text();
        TSettingValues values = SettingValues(State.Theme.ClassicTheme, State.Options, State.View, names);
        AddExpertSeatValues(values, State.Menu.Setup.ExpertDown);
        return values;
    });
    FSettingsKeeper->Report = [this](const QString& Message) {
        if (ReportNotice)
            ReportNotice(Message);
    };
    FSettingsKeeper->Tell = [this](const QString& Message) {
        if (ShowNotice)
            ShowNotice(Message);
    };
    // On a menu screen: a box over the tray would take the keys of play.
    FSettingsKeeper->MayTellNow = [this] { return State.Timers.ScrTimer.Enabled; };
    // A name typed, or set by the program, is a change to write.
    for (int p = 1; p <= MaxPlayers; ++p)
        connect(PlayerName[p], &QLineEdit::textChanged, FSettingsKeeper.get(), &TSettingsKeeper::Look);
    ShowNotice = [this](const QString& Message) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quintor"), Message, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    };
}

void TMainForm::SaveBeforeEnd()
{
    // The shut-down saved what there was; the window has nothing after it.
    if (FSavedAtShutDown || !FStartUpDone || !WritesSettings)
        return;
    QString problem;
    if (!SaveAllSettings(&problem))
        SettingsNotSaved(problem);
    // The game in play goes on at the next start.
    if (FGameSave && GameInPlay(State.Play))
        SaveGameNow();
}
