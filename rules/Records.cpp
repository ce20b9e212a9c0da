/*
 * Turns a finished game into lasting results, and those results into text. A full card becomes a
 * TFinishedGame that lists the people but not the computers; merging it into the caller's TRecords
 * changes the high score table of its kind and the running sums of each person, and yields the
 * places won. Averages are worked out from the sums when asked for, so a sum and its count must
 * change together. Names are matched through NameKey, and the fault check tests a TRecords against
 * the ranges and counts that such merging builds up.
 */
#include "rules/Records.h"

#include "game/PlayerNames.h"
#include "rules/CategoryNames.h"
#include "rules/GameInPlay.h"
#include "rules/ReviewSummary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <limits>

namespace {

// Serves texts picked at run time, such as those of PlaceTexts. Translation tools find texts by
// reading the source, so a text passed here as a variable has to be marked with QT_TRANSLATE_NOOP
// where it is written.
QString Tr(const char* Text) { return QCoreApplication::translate("Records", Text); }

// Where each person of Game stands in Players, in seat order, after those
// not there yet are added at the end: one pass over the players whatever
// their number. Two people of one game with the same name share one entry.
std::vector<std::size_t> StatsOfPeople(std::vector<TPlayerStats>& Players, const std::vector<TFinishedPlayer>& People)
{
    // The largest size_t cannot be the index of an entry, so it can mark a seat whose person has
    // not been found yet.
    constexpr std::size_t NotFound = std::numeric_limits<std::size_t>::max();
    std::vector<QString> keys;
    for (const TFinishedPlayer& person : People)
        keys.push_back(NameKey(person.Name));
    std::vector<std::size_t> where(People.size(), NotFound);
    for (std::size_t i = 0; i < Players.size(); ++i) {
        const QString key = NameKey(Players[i].Name);
        // Each open seat is tried, not just the first that matches, so that two people with one
        // name both find this entry. A seat once found is passed over, so the earliest matching
        // entry counts, as it does in StatsOf.
        for (std::size_t seat = 0; seat < keys.size(); ++seat)
            if (where[seat] == NotFound && keys[seat] == key)
                where[seat] = i;
    }
    for (std::size_t seat = 0; seat < People.size(); ++seat) {
        if (where[seat] != NotFound)
            continue;
        Players.push_back({});
        Players.back().Name = People[seat].Name.trimmed();
        // The new entry is given to this seat and to later ones with the same key. If "Anna" and
        // "anna " are both new and the list held 7 entries, one entry is added and both seats get
        // index 7.
        for (std::size_t later = seat; later < keys.size(); ++later)
            if (where[later] == NotFound && keys[later] == keys[seat])
                where[later] = Players.size() - 1;
    }
    return where;
}

// Keeps PlayersKept players: those with the fewest games go first, of equals
// the one earliest in the list, whose first game is the oldest. Staying are
// never dropped; the others keep their order.
void DropLeastPlayed(std::vector<TPlayerStats>& Players, const std::vector<std::size_t>& Staying)
{
    if (Players.size() <= std::size_t(PlayersKept))
        return;
    std::vector<bool> stays(Players.size(), false);
    for (std::size_t i : Staying)
        stays[i] = true;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < Players.size(); ++i)
        if (!stays[i])
            candidates.push_back(i);
    // The early return above keeps the subtraction from going below zero. With fewer candidates
    // than excess players, all candidates go and the list stays longer than PlayersKept, since
    // those staying may not be dropped.
    const std::size_t excess = std::min(Players.size() - std::size_t(PlayersKept), candidates.size());
    // Only the first excess places matter, so a partial ordering is enough and their order among
    // themselves is left open. Comparing the indices on equal game counts makes the choice
    // definite. When every candidate goes, the middle position is the end of the range, which
    // nth_element allows.
    std::nth_element(candidates.begin(), candidates.begin() + std::ptrdiff_t(excess), candidates.end(),
                     [&Players](std::size_t A, std::size_t B) {
                         return Players[A].GamesPlayed != Players[B].GamesPlayed ? Players[A].GamesPlayed < Players[B].GamesPlayed : A < B;
                     });
    std::vector<bool> dropped(Players.size(), false);
    for (std::size_t i = 0; i < excess; ++i)
        dropped[candidates[i]] = true;
    // The players who stay are moved down over the gaps in one pass. Since kept is at most i, no
    // entry is overwritten before it has been moved or dropped. Indices taken before this point no
    // longer hold afterwards.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (dropped[i])
            continue;
        // Not onto itself: a vector moved onto itself may be left empty.
        if (kept != i)
            Players[kept] = std::move(Players[i]);
        ++kept;
    }
    Players.resize(kept);
}

// The name box's text as the records keep it (see FinishedGameOf).
QString RecordedName(const QString& Typed, int Seat)
{
    // Control characters go before the trimming and the length test, so that spaces they enclosed
    // are trimmed too and they take up none of the permitted length.
    QString name = WithoutControlCharacters(Typed).trimmed();
    if (name.size() > PlayerNameMaxLength) {
        // Half a surrogate pair is no letter: the cut goes before the pair.
        const int cut = name[PlayerNameMaxLength - 1].isHighSurrogate() ? PlayerNameMaxLength - 1 : PlayerNameMaxLength;
        // Cutting can leave a space at the new end, as when the limit falls between two words, so
        // the name is trimmed a second time.
        name = name.left(cut).trimmed();
    }
    // The name box starts as "Player N"; a box emptied stands for that.
    return name.isEmpty() ? QCoreApplication::translate("Players", "Player %1").arg(Seat) : name;
}

// Adds one person's game to their running figures. Two people who share an entry each pass through
// here, so one game then counts as two for that entry.
void AddToStats(TPlayerStats& Stats, const TFinishedPlayer& Player, bool WithOthers)
{
    // GamesPlayed must still be the old count here. For a first game the total is taken as it is,
    // not compared with the starting value of BestTotal, which was never a result.
    Stats.BestTotal = Stats.GamesPlayed == 0 ? Player.Total : std::max(Stats.BestTotal, Player.Total);
    ++Stats.GamesPlayed;
    if (WithOthers) {
        ++Stats.GamesWithOthers;
        if (Player.Won)
            ++Stats.GamesWon;
    }
    Stats.TotalSum += Player.Total;
    for (int c = 1; c <= CategoryCount; ++c) {
        // In a professional game a person's column can have empty rows, the ones the other player
        // took. They add neither to the sum nor to the count, so CategoryTimes may be lower than
        // GamesPlayed.
        if (Player.Scores[c] == EmptyCell)
            continue;
        Stats.CategorySums[c] += Player.Scores[c];
        ++Stats.CategoryTimes[c];
    }
    // EmptyCell is ruled out before the score is compared, so the marker for an empty row is not
    // taken for points.
    if (Player.Scores[catBonus] != EmptyCell && Player.Scores[catBonus] >= BonusReachedAt)
        ++Stats.BonusReached;
    if (Player.Scores[catFiveOfAKind] != EmptyCell && Player.Scores[catFiveOfAKind] >= FiveOfAKindMadeAt)
        ++Stats.FiveOfAKinds;
    // A game without a known loss leaves both figures alone, and AverageLoss divides by the
    // reviewed games alone. The loss is added in whole hundredths, which sum without rounding
    // drift: 1.237 becomes 124. A value below zero counts as 0, in keeping with RecordsFault,
    // which refuses a negative sum.
    if (Player.Loss) {
        ++Stats.GamesReviewed;
        Stats.LossHundredths += std::llround(std::max(*Player.Loss, 0.0) * 100.0);
    }
    Stats.RecentTotals.push_back(Player.Total);
    // The newest total is at the back, so the surplus goes from the front and the order stays
    // oldest first.
    if (int(Stats.RecentTotals.size()) > RecentTotalsKept)
        Stats.RecentTotals.erase(Stats.RecentTotals.begin(), Stats.RecentTotals.end() - RecentTotalsKept);
}

// Whether Value can be the sum of that many cells. For 0 cells both bounds are 0, so a row never
// filled must have the sum 0. The 64-bit parameters keep the products from overflowing an int when
// Cells covers many games.
bool InCellRange(qint64 Value, qint64 Cells)
{
    return Value >= LowestCellScore * Cells && Value <= HighestCellScore * Cells;
}

// A place is its own index, so index 0 is just a filler that PlaceText does not reach. If
// HighScoreCount grows, texts must be added here too, or the new places would hold null pointers.
const char* const PlaceTexts[HighScoreCount + 1] = {
    "", QT_TRANSLATE_NOOP("Records", "best"), QT_TRANSLATE_NOOP("Records", "2nd best"),
    QT_TRANSLATE_NOOP("Records", "3rd best"), QT_TRANSLATE_NOOP("Records", "4th best"),
    QT_TRANSLATE_NOOP("Records", "5th best"), QT_TRANSLATE_NOOP("Records", "6th best"),
    QT_TRANSLATE_NOOP("Records", "7th best"), QT_TRANSLATE_NOOP("Records", "8th best"),
    QT_TRANSLATE_NOOP("Records", "9th best"), QT_TRANSLATE_NOOP("Records", "10th best"),
};

} // namespace

// A classic game needs each player's whole column filled. A professional one needs each row filled
// in column 1 or column 2, so its card is full although neither column need be.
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

// The form in which names are compared: " Anna " and "ANNA" both give "anna". Spaces inside a name
// and accents still tell names apart. The key is for matching; the records show the name as it was
// stored.
QString NameKey(const QString& Name) { return Name.trimmed().toCaseFolded(); }

bool SameName(const QString& A, const QString& B) { return NameKey(A) == NameKey(B); }

// The pointer leads into Records.Players and is null for a name not there. AddFinishedGame may
// add, move or drop entries, so the pointer must not be kept across a call to it.
const TPlayerStats* StatsOf(const TRecords& Records, const QString& Name)
{
    const QString key = NameKey(Name);
    for (const TPlayerStats& stats : Records.Players)
        if (NameKey(stats.Name) == key)
            return &stats;
    return nullptr;
}

// Gives nothing unless the card is full. Computers are left out of People but still count in
// PlayerCount, so a person who played against computers alone has played with others. A game of
// computers alone gives a result with no people.
std::optional<TFinishedGame> FinishedGameOf(const TGameInPlay& Play)
{
    // The player count is tested before CardFull, which uses it as the bound for the columns it
    // reads.
    if (Play.PlayerCount < 1 || Play.PlayerCount > MaxPlayers || !CardFull(Play))
        return std::nullopt;
    TFinishedGame game;
    game.Kind = Play.ProfessionalGame ? TGameKind::Professional : TGameKind::Classic;
    game.PlayerCount = Play.PlayerCount;
    // The highest total is taken over the computers as well, so a person whom a computer beat has
    // not won.
    int highest = Play.Totals()[1];
    for (int p = 2; p <= Play.PlayerCount; ++p)
        highest = std::max(highest, Play.Totals()[p]);
    // The costs are worked out once for the whole game; LossOf then picks out each person's share.
    const std::vector<TDecisionCost> decisions = DecisionCostsOf(Play);
    for (int p = 1; p <= Play.PlayerCount; ++p) {
        if (Play.IsComputer[p])
            continue;
        TFinishedPlayer person;
        person.Loss = LossOf(decisions, p);
        person.Name = RecordedName(Play.PlayerNames[p], p);
        for (int c = 1; c <= CategoryCount; ++c)
            person.Scores[c] = Play.ScoreTable[c][p];
        person.Total = Play.Totals()[p];
        // A shared highest total is a win for each who has it.
        person.Won = Play.PlayerCount > 1 && person.Total == highest;
        game.People.push_back(person);
    }
    return game;
}

// Changes Records in place and returns the places this game's people took, in seat order; the list
// is empty when none got into the table. Two old totals of 240 and 200, joined by 200 for the
// first seat and 260 for the second, sort as 260, 240, old 200, new 200. The first seat takes
// place 4 and the second place 1, and they are returned in that order.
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
    // New people are added to the list before the loop, so these indices hold all through it.
    // DropLeastPlayed moves entries and therefore has to wait until the loop is done.
    const std::vector<std::size_t> stats = StatsOfPeople(Records.Players, Game.People);
    for (std::size_t seat = 0; seat < Game.People.size(); ++seat) {
        const TFinishedPlayer& person = Game.People[seat];
        entries.push_back({{person.Name.trimmed(), person.Total, ended, Game.PlayerCount}, int(seat)});
        AddToStats(Records.Players[stats[seat]], person, Game.PlayerCount > 1);
    }
    DropLeastPlayed(Records.Players, stats);
    // Best first; equal totals in the order their games ended, the people
    // of one game in seat order.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& A, const TEntry& B) {
        return A.Score.Total != B.Score.Total ? A.Score.Total > B.Score.Total : A.Score.Ended < B.Score.Ended;
    });
    // The table can be emptied because entries holds copies of its rows. It is refilled from the
    // best down, and whatever lies past HighScoreCount falls out, be it an old entry or a new one.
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

// The 0.0 for no games avoids a division by zero; it is not a result anyone reached.
double AverageTotal(const TPlayerStats& Stats)
{
    return Stats.GamesPlayed > 0 ? double(Stats.TotalSum) / Stats.GamesPlayed : 0.0;
}

// Gives points a game: 1250 hundredths over 5 reviewed games are 2.5. No reviewed game gives no
// value, since 0 would read as perfect play.
std::optional<double> AverageLoss(const TPlayerStats& Stats)
{
    if (Stats.GamesReviewed <= 0)
        return std::nullopt;
    return double(Stats.LossHundredths) / 100.0 / Stats.GamesReviewed;
}

// Category counts from 1. A row never filled has no average, which differs from a row filled with
// 0 each time.
std::optional<double> CategoryAverage(const TPlayerStats& Stats, int Category)
{
    if (Stats.CategoryTimes[Category] == 0)
        return std::nullopt;
    return double(Stats.CategorySums[Category]) / Stats.CategoryTimes[Category];
}

// Returns a text for the first fault it meets, or an empty string when there is none. The tables
// are checked before the players, and nothing in Records is changed or mended.
QString RecordsFault(const TRecords& Records)
{
    auto nameFault = [](const QString& Name) {
        return Name.trimmed().isEmpty() || Name.size() > PlayerNameMaxLength;
    };
    // Not named in the fault: it would bring the character along.
    const QString notPlain = QCoreApplication::translate("Records", "a name holds a control character");
    for (int kind = 0; kind < GameKindCount; ++kind) {
        const std::vector<THighScore>& table = Records.HighScores[kind];
        if (int(table.size()) > HighScoreCount)
            return QCoreApplication::translate("Records", "a table holds more than %1 places").arg(HighScoreCount);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const THighScore& entry = table[i];
            if (nameFault(entry.Name))
                return QCoreApplication::translate("Records", "a name in a table is empty or too long");
            if (!IsPlainName(entry.Name, PlayerNameMaxLength))
                return notPlain;
            if (!InCellRange(entry.Total, CategoryCount))
                return QCoreApplication::translate("Records", "a total of %1 is out of range").arg(entry.Total);
            if (!entry.Ended.isValid())
                return QCoreApplication::translate("Records", "a date is not valid");
            const int most = kind == int(TGameKind::Professional) ? 2 : MaxPlayers;
            if (entry.PlayerCount < 1 || entry.PlayerCount > most)
                return QCoreApplication::translate("Records", "a game of %1 players").arg(entry.PlayerCount);
            // Equal totals may stand in either order here; their dates are not compared.
            if (i > 0 && table[i - 1].Total < entry.Total)
                return QCoreApplication::translate("Records", "a table is out of order");
        }
    }
    // The keys seen so far: a file of many names is checked in one pass.
    QSet<QString> names;
    names.reserve(qsizetype(Records.Players.size()));
    for (const TPlayerStats& s : Records.Players) {
        if (nameFault(s.Name))
            return QCoreApplication::translate("Records", "a player's name is empty or too long");
        if (!IsPlainName(s.Name, PlayerNameMaxLength))
            return notPlain;
        // The name has passed the test for control characters by now, so the messages from here on
        // may quote it. Names are compared by key, so "Anna" and "anna" count as the same name;
        // StatsOf would only ever find the first of them.
        const QString key = NameKey(s.Name);
        if (names.contains(key))
            return QCoreApplication::translate("Records", "the name \"%1\" is there twice").arg(s.Name);
        names.insert(key);
        //: Ends a fault found in a records file, after the fault itself: "a total is out of range for "Anna"".
        const QString who = QCoreApplication::translate("Records", " for \"%1\"").arg(s.Name);
        // Won games lie within those with others, and these within all games: 10 played, 6 with
        // others and 4 won pass, 7 won would not. This check comes first because the later ones
        // use GamesPlayed as their bound.
        if (s.GamesPlayed < 1 || s.GamesWithOthers < 0 || s.GamesWithOthers > s.GamesPlayed || s.GamesWon < 0
            || s.GamesWon > s.GamesWithOthers)
            return QCoreApplication::translate("Records", "the games counted do not add up") + who;
        // The best total is one game's worth of cells, the sum is GamesPlayed times as many. The
        // cast makes the multiplication itself 64-bit.
        if (!InCellRange(s.BestTotal, CategoryCount) || !InCellRange(s.TotalSum, qint64(CategoryCount) * s.GamesPlayed))
            return QCoreApplication::translate("Records", "a total is out of range") + who;
        if (s.BonusReached < 0 || s.BonusReached > s.GamesPlayed || s.FiveOfAKinds < 0 || s.FiveOfAKinds > s.GamesPlayed)
            return QCoreApplication::translate("Records", "more Bonuses or five of a kinds than games") + who;
        for (int c = 1; c <= CategoryCount; ++c)
            if (s.CategoryTimes[c] < 0 || s.CategoryTimes[c] > s.GamesPlayed || !InCellRange(s.CategorySums[c], s.CategoryTimes[c]))
                return QCoreApplication::translate("Records", "the sums of %1 are out of range").arg(CategoryName(c)) + who;
        // A game loses at most what perfect play could make of it.
        if (s.GamesReviewed < 0 || s.GamesReviewed > s.GamesPlayed || s.LossHundredths < 0
            || s.LossHundredths > qint64(HighestCellScore - LowestCellScore) * CategoryCount * 100 * s.GamesReviewed)
            return QCoreApplication::translate("Records", "the losses to perfect play do not match the games") + who;
        // AddToStats appends one total a game, so a player with a game has at least one, and no
        // more than the games played or the number kept.
        if (s.RecentTotals.empty() || int(s.RecentTotals.size()) > std::min(RecentTotalsKept, s.GamesPlayed))
            return QCoreApplication::translate("Records", "the last totals do not match the games") + who;
        for (int total : s.RecentTotals)
            if (!InCellRange(total, CategoryCount) || total > s.BestTotal)
                return QCoreApplication::translate("Records", "a last total is out of range") + who;
    }
    return {};
}

// The stored time is UTC, so the day can differ: a game ended at 23:30 UTC shows the next day's
// date where local time is two hours ahead.
QString RecordDateText(const QDateTime& Ended) { return Ended.toLocalTime().date().toString(Qt::ISODate); }

// Uses the default locale's decimal sign, so 212.46 reads 212.5 or 212,5.
QString OneDecimalText(double Value)
{
    QLocale locale;
    // No average comes near a thousand; a count written beside it has no
    // separator either.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'f', 1);
}

QString CategoryAverageText(const TPlayerStats& Stats, int Category)
{
    const std::optional<double> average = CategoryAverage(Stats, Category);
    return average ? OneDecimalText(*average) : QStringLiteral("-");
}

QString GameKindName(TGameKind Kind)
{
    return Kind == TGameKind::Professional ? QCoreApplication::translate("Records", "Professional") : QCoreApplication::translate("Records", "Classic");
}


// Places past the table have no text of their own and are written as plain numbers.
QString PlaceText(int Place)
{
    return Place >= 1 && Place <= HighScoreCount ? Tr(PlaceTexts[Place]) : QString::number(Place);
}

// Expects places from one game, as AddFinishedGame returns them, so the first one's kind stands
// for all. A lone player is not named, as in "New record: 2nd best Classic game"; two places give
// "New records, Classic games: Anna best, Ben 3rd best".
QString NewRecordLine(const std::vector<TNewRecord>& Places, int PlayersInGame)
{
    if (Places.empty())
        return {};
    const QString kind = GameKindName(Places.front().Kind);
    if (Places.size() == 1 && PlayersInGame == 1)
        return QCoreApplication::translate("Records", "New record: %1 %2 game").arg(PlaceText(Places.front().Place), kind);
    // Passing all texts in one arg call replaces the markers in a single pass, so a "%2" typed
    // into a name stays as it is.
    if (Places.size() == 1)
        return QCoreApplication::translate("Records", "New record for %1: %2 %3 game").arg(Places.front().Name, PlaceText(Places.front().Place), kind);
    QStringList each;
    for (const TNewRecord& place : Places)
        each << QCoreApplication::translate("Records", "%1 %2").arg(place.Name, PlaceText(place.Place));
    return QCoreApplication::translate("Records", "New records, %1 games: %2").arg(kind, each.join(QStringLiteral(", ")));
}

// Writes the tables of both kinds first, then a block for each player in the order of the list.
// The text is built from the records alone and changes nothing in them.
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
                        .arg(WithoutControlCharacters(table[i].Name))
                        .arg(table[i].Total)
                        .arg(RecordDateText(table[i].Ended))
                        .arg(table[i].PlayerCount)
                    + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    text += QCoreApplication::translate("Records", "Players") + QLatin1Char('\n');
    if (Records.Players.empty())
        text += QCoreApplication::translate("Records", "  No games yet.") + QLatin1Char('\n');
    for (const TPlayerStats& s : Records.Players) {
        text += QLatin1Char('\n') + WithoutControlCharacters(s.Name) + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Games played: %1, won %2 of %3 with others").arg(s.GamesPlayed).arg(s.GamesWon).arg(s.GamesWithOthers)
                + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Best total: %1, average total: %2").arg(s.BestTotal).arg(OneDecimalText(AverageTotal(s))) + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Bonus reached: %1, five of a kinds: %2").arg(s.BonusReached).arg(s.FiveOfAKinds) + QLatin1Char('\n');
        // A player with no reviewed game gets no such line, since AverageLoss then has no value.
        if (const std::optional<double> loss = AverageLoss(s))
            //: quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.
            text += QCoreApplication::translate("Records", "  Lost to perfect play: %1 a game, over %2 games").arg(OneDecimalText(*loss)).arg(s.GamesReviewed)
                    + QLatin1Char('\n');
        text += QCoreApplication::translate("Records", "  Average of each category:") + QLatin1Char('\n');
        // The colon is joined to the name before padding, so it follows the name directly. The
        // negative width pads on the right, which lines the averages up in one column.
        for (int c = 1; c <= CategoryCount; ++c)
            text += QStringLiteral("    %1 %2\n").arg(CategoryName(c) + QLatin1Char(':'), -17).arg(CategoryAverageText(s, c));
        QStringList totals;
        for (int total : s.RecentTotals)
            totals << QString::number(total);
        text += QCoreApplication::translate("Records", "  Last totals, oldest first: %1").arg(totals.join(QLatin1Char(' '))) + QLatin1Char('\n');
    }
    return text;
}
