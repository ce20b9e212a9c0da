#include "app/MainForm.h"
#include "app/RecordsFile.h"
#include "scene/RecordsScreen.h"
#include "scene/ShownFrame.h"

#include <QCoreApplication>

QString TMainForm::RecordsFilePath() const { return RecordsPath.isEmpty() ? UserRecordsPath() : RecordsPath; }

void TMainForm::StoreFinishedGame()
{
    const TFinishedGame game = *State.Records.FinishedGame;
    State.Records.FinishedGame.reset();
    if (game.People.empty())
        return;   // only computer players: nothing for the records
    const TRecordsWrite write = AddGameToRecordsFile(RecordsFilePath(), game, RecordsClock());
    if (!write.Notice.isEmpty() && ReportNotice)
        ReportNotice(write.Notice);
    if (!write.Problem.isEmpty() && ReportNotice)
        ReportNotice(write.Problem);
    QString line = NewRecordLine(write.Places, int(game.People.size()));
    if (line.isEmpty() && !write.Written)
        line = QCoreApplication::translate("Records", "This game could not be recorded.");
    else if (line.isEmpty() && !write.Notice.isEmpty())
        line = QCoreApplication::translate("Records", "The records file was damaged: it is moved aside and a new one is started.");
    State.Records.ResultsLine = line;
    // The results may be on screen already; they are drawn again with the line.
    if (!line.isEmpty())
        CacheOf(State.Caches.ShownFrame).Forget();
}

void TMainForm::ShowRecordsScreen()
{
    const TRecordsRead read = ReadRecordsFile(RecordsFilePath());
    if (!read.Problem.isEmpty() && ReportNotice)
        ReportNotice(read.Problem);
    SetShownRecords(State, read.Records, read.Problem);
}
