#include "app/MainForm.h"
#include "app/RecordsFile.h"
#include "scene/RecordsScreen.h"
#include "scene/ShownFrame.h"

#include <QCoreApplication>

namespace {

// Tells Problem through Report unless it is the one told last; an empty
// Problem, the file in order again, lets the next one be told.
void TellRecordsProblem(TRecordsView& Records, const std::function<void(const QString&)>& Report, const QString& Problem)
{
    if (Problem != Records.ProblemTold && !Problem.isEmpty() && Report)
        Report(Problem);
    Records.ProblemTold = Problem;
}

// What the results say of a game stored as Write tells: a place is claimed
// only when the file holds it.
QString ResultsLineOf(const TRecordsWrite& Write, int PlayersInGame)
{
    if (Write.Written)
        return NewRecordLine(Write.Places, PlayersInGame);
    if (Write.Found == TRecordsFileState::Damaged || Write.Found == TRecordsFileState::Unreadable)
        return QCoreApplication::translate("Records", "The records file cannot be read, so this game is not recorded; the file is left as it is.");
    return QCoreApplication::translate("Records", "This game could not be recorded.");
}

} // namespace

QString TMainForm::RecordsFilePath() const { return RecordsPath.isEmpty() ? UserRecordsPath() : RecordsPath; }

void TMainForm::StoreFinishedGame()
{
    const TFinishedGame game = *State.Records.FinishedGame;
    State.Records.FinishedGame.reset();
    if (game.People.empty())
        return;   // only computer players: nothing for the records
    const TRecordsWrite write = AddGameToRecordsFile(RecordsFilePath(), game, RecordsClock());
    TellRecordsProblem(State.Records, ReportNotice, write.Problem);
    const QString line = ResultsLineOf(write, game.PlayerCount);
    State.Records.ResultsLine = line;
    // The results may be on screen already; they are drawn again with the line.
    if (!line.isEmpty())
        CacheOf(State.Caches.ShownFrame).Forget();
}

void TMainForm::ShowRecordsScreen()
{
    const TRecordsRead read = ReadRecordsFile(RecordsFilePath());
    TellRecordsProblem(State.Records, ReportNotice, read.Problem);
    SetShownRecords(State, read.Records, read.Problem);
}
