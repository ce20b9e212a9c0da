#include "app/GameSaveFile.h"
#include "app/MainForm.h"
#include "rules/Refusal.h"

namespace {

// The line in the tray that says the game is not being saved stays this
// long: longer than a refusal, as it matters more.
constexpr std::uint32_t NotSavedShowMs = 3 * RefusalShowMs;

} // namespace

void TMainForm::OfferSavedGame()
{
    State.Menu.ContinueOffered = false;
    if (GameSavePath.isEmpty())
        return;
    FGameSave = std::make_unique<TGameSaveFile>(GameSavePath);
    // Read now, so that a damaged file is told of and moved aside at once
    // and the menu offers only a game that can go on.
    const TSavedGameLoad load = FGameSave->Load(State.Frame);
    TellAboutSavedGame(load.Problem);
    State.Menu.ContinueOffered = load.Game.has_value();
    FSaveMark = SaveMarkOf(State.Play);
}

void TMainForm::ContinueGame()
{
    if (!FGameSave)
        return;
    // Read again: another copy of the game may have changed it meanwhile,
    // or gone on with it.
    const TSavedGameLoad load = FGameSave->Continue(State.Frame);
    TellAboutSavedGame(load.Problem);
    State.Menu.ContinueOffered = false;
    if (!load.Game)
        return;
    ::ContinueSavedGame(State, *load.Game);
    // The file holds this game as it stands: nothing to write yet.
    FSaveMark = SaveMarkOf(State.Play);
    // The keys of play come to the window.
    setFocus(Qt::OtherFocusReason);
    SyncWithState();
}

void TMainForm::TellAboutSavedGame(const QString& Problem)
{
    if (Problem.isEmpty())
        return;
    if (ReportNotice)
        ReportNotice(Problem);
    // On a menu screen, where a box takes no keys of play.
    if (ShowNotice)
        ShowNotice(Problem);
}

void TMainForm::KeepGameSaved()
{
    if (!FGameSave || FShutDownCount > 0)
        return;
    const TSaveMark now = SaveMarkOf(State.Play);
    const TSaveAction action = SaveActionAfter(FSaveMark, now, std::exchange(FThrowCameToRest, false));
    FSaveMark = now;
    switch (action) {
    case TSaveAction::None:
        break;
    case TSaveAction::Save:
        SaveGameNow();
        break;
    case TSaveAction::Remove:
        FGameSave->Remove();
        // A save another copy made meanwhile and left is still there to go
        // on with.
        State.Menu.ContinueOffered = FGameSave->HasGameToContinue(State.Frame);
        break;
    }
}

void TMainForm::SaveGameNow()
{
    QString problem;
    if (FGameSave->Save(SavedGameOf(State.Play, State.View, State.Timers.DelayTimer), &problem)) {
        // A later failure is news again.
        FGameNotSavedSaid = false;
        return;
    }
    GameNotSaved(problem);
}

void TMainForm::GameNotSaved(const QString& Reason)
{
    if (FGameNotSavedSaid)
        return;
    FGameNotSavedSaid = true;
    if (ReportNotice)
        ReportNotice(Reason);
    // The tray's refusal line, where the player looks; the reason in full
    // went to standard error. At the end there is no window left to say it.
    if (FShutDownCount == 0) {
        SayInRefusalsPlace(State.Input, {TMessageId::NotSaved}, State.Host->TickCount(), NotSavedShowMs);
        // Said between ticks: the tray shows it, and its end is due.
        WakeUp();
    }
}
