#include "rules/Standings.h"

#include "rules/CategoryNames.h"
#include "rules/Records.h"

#include <QCoreApplication>

namespace {

// "Anna", "Anna and Ben", "Anna, Ben and Carl".
QString NameList(const std::vector<int>& Players, const TShownNames& Names)
{
    QString list = Names[std::size_t(Players.front())];
    for (std::size_t i = 1; i < Players.size(); ++i) {
        const QString next = Names[std::size_t(Players[i])];
        list = i + 1 < Players.size()
                   //: The names of players who tie, all but the last two: "Anna, Ben".
                   ? QCoreApplication::translate("Results", "%1, %2").arg(list, next)
                   //: The last two names of players who tie: "Anna and Ben", "Anna, Ben and Carl".
                   : QCoreApplication::translate("Results", "%1 and %2").arg(list, next);
    }
    return list;
}

} // namespace

TLeaders LeadersOf(const TGameInPlay& Play)
{
    TLeaders leaders;
    for (int p = 1; p <= Play.PlayerCount && p <= MaxPlayers; ++p) {
        const std::int32_t total = Play.Totals()[std::size_t(p)];
        if (leaders.Players.empty() || total > leaders.Total) {
            leaders.Players = {p};
            leaders.Total = total;
        } else if (total == leaders.Total) {
            leaders.Players.push_back(p);
        }
    }
    return leaders;
}

QString WinnerLine(const TGameInPlay& Play, const TShownNames& Names)
{
    if (Play.PlayerCount < 2)
        return {};
    const TLeaders leaders = LeadersOf(Play);
    const QString who = NameList(leaders.Players, Names);
    const QString total = QString::number(leaders.Total);
    const bool alone = leaders.Players.size() == 1;
    if (CardFull(Play))
        return alone
                   //: Above the results table: %1 is the winner's name, %2 the winning total.
                   ? QCoreApplication::translate("Results", "%1 wins with %2").arg(who, total)
                   //: Above the results table: %1 lists the players who share the highest total %2 ("Anna and Ben").
                   : QCoreApplication::translate("Results", "%1 tie with %2").arg(who, total);
    return alone
               //: Above the results of a game ended early with End Game: %1 had the highest total, %2.
               ? QCoreApplication::translate("Results", "%1 leads with %2").arg(who, total)
               //: Above the results of a game ended early: %1 lists the players level on the highest total %2.
               : QCoreApplication::translate("Results", "%1 are level with %2").arg(who, total);
}

bool RecordLineShown(const TGameInPlay& Play)
{
    const TRecordNote note = Play.LastRecord;
    if (Play.PlayerCount < 2 || note.Player < 1 || note.Player > Play.PlayerCount || note.Category < 1
        || note.Category > CategoryCount || Play.ScoreTable[note.Category][note.Player] == EmptyCell)
        return false;
    // The recorder still in turn: the computer's pause before it passes.
    // With two players or more, the turn comes back to the recorder only
    // after another record.
    if (Play.CurrentPlayer == note.Player)
        return true;
    const bool firstThrowValued = !Play.ThrowPending && Play.DiceAtRest;
    return !Play.Rerolled && !firstThrowValued;
}

QString RecordLineText(const TGameInPlay& Play, const TShownNames& Names)
{
    if (!RecordLineShown(Play))
        return {};
    const TRecordNote note = Play.LastRecord;
    const QString who = Names[note.Player];
    const QString row = CategoryName(note.Category);
    // One arg() for all, so that a name holding "%3" stays as it is.
    const QString score = QString::number(Play.ScoreTable[note.Category][note.Player]);
    if (Play.CurrentPlayer == note.Player)
        //: Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score ("Ben: Full house 35").
        return QCoreApplication::translate("Game", "%1: %2 %3").arg(who, row, score);
    //: Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row,
    //: %3 its score, %4 the player whose turn it is now ("Ben: Full house 35 · Anna's turn"). About 760 pixels at most.
    return QCoreApplication::translate("Game", "%1: %2 %3 · %4's turn").arg(who, row, score, Names[Play.CurrentPlayer]);
}
