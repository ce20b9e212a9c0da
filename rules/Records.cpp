#include "rules/Records.h"

#include "rules/CategoryNames.h"
#include "rules/GameInPlay.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("Records", Text); }

bool CardFull(const TGameInPlay& Play)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        if (Play.ProfessionalGame) {
            // One shared card: a row is filled by whichever player took it.
            if (Play.ScoreTable[c][1] == EmptyCell && Play.ScoreTable[c][2] == EmptyCell)
                return false;
        } else {
            for (int p = 1; p <= Play.PlayerCount; ++p)
                if (Play.ScoreTable[c][p] == EmptyCell)
                    return false;
        }
    }
    return true;
}

TPlayerStats& StatsFor(TRecords& Records, const QString& Name)
{
    for (TPlayerStats& stats : Records.Players)
        if (SameName(stats.Name, Name))
            return stats;
    Records.Players.push_back({});
    Records.Players.back().Name = Name;
    return Records.Players.back();
}

void AddToStats(TPlayerStats& Stats, const TFinishedPlayer& Player, bool WithOthers)
{
    Stats.BestTotal = Stats.GamesPlayed == 0 ? Player.Total : std::max(Stats.BestTotal, Player.Total);
    ++Stats.GamesPlayed;
    if (WithOthers) {
        ++Stats.GamesWithOthers;
        if (Player.Won)
            ++Stats.GamesWon;
    }
    Stats.TotalSum += Player.Total;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (Player.Scores[c] == EmptyCell)
            continue;
        Stats.CategorySums[c] += Player.Scores[c];
        ++Stats.CategoryTimes[c];
    }
    if (Player.Scores[catBonus] != EmptyCell && Player.Scores[catBonus] >= BonusReachedAt)
        ++Stats.BonusReached;
    if (Player.Scores[catFiveOfAKind] != EmptyCell && Player.Scores[catFiveOfAKind] >= FiveOfAKindMadeAt)
        ++Stats.FiveOfAKinds;
    Stats.RecentTotals.push_back(Player.Total);
    if (int(Stats.RecentTotals.size()) > RecentTotalsKept)
        Stats.RecentTotals.erase(Stats.RecentTotals.begin(), Stats.RecentTotals.end() - RecentTotalsKept);
}

QString DateText(const QDateTime& Ended) { return Ended.toLocalTime().date().toString(Qt::ISODate); }

QString Decimal(double Value) { return QString::number(Value, 'f', 1); }

bool InCellRange(qint64 Value, qint64 Cells)
{
    return Value >= LowestCellScore * Cells && Value <= HighestCellScore * Cells;
}

const char* const PlaceTexts[HighScoreCount + 1] = {
    "", QT_TRANSLATE_NOOP("Records", "best"), QT_TRANSLATE_NOOP("Records", "2nd best"),
    QT_TRANSLATE_NOOP("Records", "3rd best"), QT_TRANSLATE_NOOP("Records", "4th best"),
    QT_TRANSLATE_NOOP("Records", "5th best"), QT_TRANSLATE_NOOP("Records", "6th best"),
    QT_TRANSLATE_NOOP("Records", "7th best"), QT_TRANSLATE_NOOP("Records", "8th best"),
    QT_TRANSLATE_NOOP("Records", "9th best"), QT_TRANSLATE_NOOP("Records", "10th best"),
};

} // namespace

bool SameName(const QString& A, const QString& B)
{
    return QString::compare(A.trimmed(), B.trimmed(), Qt::CaseInsensitive) == 0;
}

const TPlayerStats* StatsOf(const TRecords& Records, const QString& Name)
{
    for (const TPlayerStats& stats : Records.Players)
        if (SameName(stats.Name, Name))
            return &stats;
    return nullptr;
}

std::optional<TFinishedGame> FinishedGameOf(const TGameInPlay& Play)
{
    if (Play.PlayerCount < 1 || Play.PlayerCount > MaxPlayers || !CardFull(Play))
        return std::nullopt;
    TFinishedGame game;
    game.Kind = Play.ProfessionalGame ? TGameKind::Professional : TGameKind::Classic;
    game.PlayerCount = Play.PlayerCount;
    int highest = Play.Totals()[1];
    for (int p = 2; p <= Play.PlayerCount; ++p)
        highest = std::max(highest, Play.Totals()[p]);
    for (int p = 1; p <= Play.PlayerCount; ++p) {
        if (Play.IsComputer[p])
            continue;
        TFinishedPlayer person;
        // The name box starts as "Player N"; a box emptied stands for that.
        const QString name = Play.PlayerNames[p].trimmed();
        person.Name = name.isEmpty() ? QCoreApplication::translate("Players", "Player %1").arg(p) : name.left(LongestName);
        for (int c = 1; c <= CategoryCount; ++c)
            person.Scores[c] = Play.ScoreTable[c][p];
        person.Total = Play.Totals()[p];
        // A shared highest total is a win for each who has it.
        person.Won = Play.PlayerCount > 1 && person.Total == highest;
        game.People.push_back(person);
    }
    return game;
}

std::vector<TNewRecord> AddFinishedGame(TRecords& Records, const TFinishedGame& Game, const QDateTime& Ended)
{
    const QDateTime ended = Ended.toUTC();
    std::vector<THighScore>& table = Records.HighScores[int(Game.Kind)];
    // The old entries and this game's, each new one with its seat among
    // the people, sorted together.
    struct TEntry {
        THighScore Score;
        int Seat = -1;   // -1 for an entry already in the table
    };
    std::vector<TEntry> entries;
    for (const THighScore& old : table)
        entries.push_back({old});
    for (std::size_t seat = 0; seat < Game.People.size(); ++seat) {
        const TFinishedPlayer& person = Game.People[seat];
        entries.push_back({{person.Name, person.Total, ended, Game.PlayerCount}, int(seat)});
        AddToStats(StatsFor(Records, person.Name), person, Game.PlayerCount > 1);
    }
    // Best first; equal totals in the order their games ended, the people
    // of one game in seat order.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& A, const TEntry& B) {
        return A.Score.Total != B.Score.Total ? A.Score.Total > B.Score.Total : A.Score.Ended < B.Score.Ended;
    });
    table.clear();
    std::vector<std::pair<int, TNewRecord>> places;
    for (std::size_t i = 0; i < entries.size() && i < std::size_t(HighScoreCount); ++i) {
        table.push_back(entries[i].Score);
        if (entries[i].Seat >= 0)
            places.push_back({entries[i].Seat, {entries[i].Score.Name, Game.Kind, int(i) + 1}});
    }
    std::sort(places.begin(), places.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TNewRecord> inSeatOrder;
    for (const auto& [seat, place] : places)
        inSeatOrder.push_back(place);
    return inSeatOrder;
}

double AverageTotal(const TPlayerStats& Stats)
{
    return Stats.GamesPlayed > 0 ? double(Stats.TotalSum) / Stats.GamesPlayed : 0.0;
}

std::optional<double> CategoryAverage(const TPlayerStats& Stats, int Category)
{
    if (Stats.CategoryTimes[Category] == 0)
        return std::nullopt;
    return double(Stats.CategorySums[Category]) / Stats.CategoryTimes[Category];
}

QString RecordsFault(const TRecords& Records)
{
    auto nameFault = [](const QString& Name) {
        return Name.trimmed().isEmpty() || Name.size() > LongestName;
    };
    for (int kind = 0; kind < GameKindCount; ++kind) {
        const std::vector<THighScore>& table = Records.HighScores[kind];
        if (int(table.size()) > HighScoreCount)
            return QCoreApplication::translate("Records", "a table holds more than %1 places").arg(HighScoreCount);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const THighScore& entry = table[i];
            if (nameFault(entry.Name))
                return QCoreApplication::translate("Records", "a name in a table is empty or too long");
            if (!InCellRange(entry.Total, CategoryCount))
                return QCoreApplication::translate("Records", "a total of %1 is out of range").arg(entry.Total);
            if (!entry.Ended.isValid())
                return QCoreApplication::translate("Records", "a date is not valid");
            const int most = kind == int(TGameKind::Professional) ? 2 : MaxPlayers;
            if (entry.PlayerCount < 1 || entry.PlayerCount > most)
                return QCoreApplication::translate("Records", "a game of %1 players").arg(entry.PlayerCount);
            if (i > 0 && table[i - 1].Total < entry.Total)
                return QCoreApplication::translate("Records", "a table is out of order");
        }
    }
    for (std::size_t i = 0; i < Records.Players.size(); ++i) {
        const TPlayerStats& s = Records.Players[i];
        if (nameFault(s.Name))
            return QCoreApplication::translate("Records", "a player's name is empty or too long");
        for (std::size_t j = 0; j < i; ++j)
            if (SameName(Records.Players[j].Name, s.Name))
                return QCoreApplication::translate("Records", "the name \"%1\" is there twice").arg(s.Name);
        //: Ends a fault found in a records file, after the fault itself: "a total is out of range for "Anna"".
        const QString who = QCoreApplication::translate("Records", " for \"%1\"").arg(s.Name);
        if (s.GamesPlayed < 1 || s.GamesWithOthers < 0 || s.GamesWithOthers > s.GamesPlayed || s.GamesWon < 0
            || s.GamesWon > s.GamesWithOthers)
            return QCoreApplication::translate("Records", "the games counted do not add up") + who;
        if (!InCellRange(s.BestTotal, CategoryCount) || !InCellRange(s.TotalSum, qint64(CategoryCount) * s.GamesPlayed))
            return QCoreApplication::translate("Records", "a total is out of range") + who;
        if (s.BonusReached < 0 || s.BonusReached > s.GamesPlayed || s.FiveOfAKinds < 0 || s.FiveOfAKinds > s.GamesPlayed)
            return QCoreApplication::translate("Records", "more Bonuses or five of a kinds than games") + who;
        for (int c = 1; c <= CategoryCount; ++c)
            if (s.CategoryTimes[c] < 0 || s.CategoryTimes[c] > s.GamesPlayed || !InCellRange(s.CategorySums[c], s.CategoryTimes[c]))
                return QCoreApplication::translate("Records", "the sums of %1 are out of range").arg(CategoryName(c)) + who;
        if (s.RecentTotals.empty() || int(s.RecentTotals.size()) > std::min(RecentTotalsKept, s.GamesPlayed))
            return QCoreApplication::translate("Records", "the last totals do not match the games") + who;
        for (int total : s.RecentTotals)
            if (!InCellRange(total, CategoryCount) || total > s.BestTotal)
                return QCoreApplication::translate("Records", "a last total is out of range") + who;
    }
    return {};
}

QString GameKindName(TGameKind Kind)
{
    return Kind == TGameKind::Professional ? QCoreApplication::translate("Records", "Professional") : QCoreApplication::translate("Records", "Classic");
}


QString PlaceText(int Place)
{
    return Place >= 1 && Place <= HighScoreCount ? Tr(PlaceTexts[Place]) : QString::number(Place);
}

QString NewRecordLine(const std::vector<TNewRecord>& Places, int PeopleInGame)
{
    if (Places.empty())
        return {};
    const QString kind = GameKindName(Places.front().Kind);
    if (Places.size() == 1 && PeopleInGame == 1)
        return QCoreApplication::translate("Records", "New record: %1 %2 game").arg(PlaceText(Places.front().Place), kind);
    if (Places.size() == 1)
        return QCoreApplication::translate("Records", "New record for %1: %2 %3 game").arg(Places.front().Name, PlaceText(Places.front().Place), kind);
    QStringList each;
    for (const TNewRecord& place : Places)
        each << QCoreApplication::translate("Records", "%1 %2").arg(place.Name, PlaceText(place.Place));
    return QCoreApplication::translate("Records", "New records, %1 games: %2").arg(kind, each.join(QStringLiteral(", ")));
}

QString RecordsText(const TRecords& Records)
{
    QString text;
    for (int kind = 0; kind < GameKindCount; ++kind) {
        text += QCoreApplication::translate("Records", "Best %1 games").arg(GameKindName(TGameKind(kind))) + QLatin1Char('\n');
        const std::vector<THighScore>& table = Records.HighScores[kind];
        if (table.empty())
            text += QCoreApplication::translate("Records", "  No games yet.") + QLatin1Char('\n');
        for (std::size_t i = 0; i < table.size(); ++i)
            text += QCoreApplication::translate("Records", "%1. %2  %3  %4  players: %5")
                        .arg(int(i) + 1, 2)
                        .arg(table[i].Name)
                        .arg(table[i].Total)
                        .arg(DateText(table[i].Ended))
                        .arg(table[i].PlayerCount)
                    + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    text += QCoreApplication::translate("Records", "Players") + QLatin1Char('\n');
    if (Records.Players.empty())
        text += QCoreApplication::translate("Records", "  No games yet.") + QLatin1Char('\n');
    for (const TPlayerStats& s : Records.Players) {
        text += QLatin1Char('\n') + s.Name + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Games played: %1, won %2 of %3 with others").arg(s.GamesPlayed).arg(s.GamesWon).arg(s.GamesWithOthers)
                + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Best total: %1, average total: %2").arg(s.BestTotal).arg(Decimal(AverageTotal(s))) + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Bonus reached: %1, five of a kinds: %2").arg(s.BonusReached).arg(s.FiveOfAKinds) + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Average of each category:") + QLatin1Char('\n');
        for (int c = 1; c <= CategoryCount; ++c) {
            const std::optional<double> average = CategoryAverage(s, c);
            text += QStringLiteral("    %1 %2\n").arg(CategoryName(c) + QLatin1Char(':'), -17)
                        .arg(average ? Decimal(*average) : QStringLiteral("-"));
        }
        QStringList totals;
        for (int total : s.RecentTotals)
            totals << QString::number(total);
        text += QCoreApplication::translate("Records", "  Last totals, oldest first: %1").arg(totals.join(QLatin1Char(' '))) + QLatin1Char('\n');
    }
    return text;
}
