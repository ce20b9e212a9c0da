#include "rules/GameInPlay.h"
#include "rules/Records.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

#include <numeric>
#include <set>

namespace {

// 2024-05-01 at noon UTC, plus Minutes.
QDateTime At(int Minutes)
{
    return QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).addSecs(qint64(Minutes) * 60);
}

// A person's whole card whose cells are given; the total is their sum.
TFinishedPlayer Person(const QString& Name, const std::array<int, CategoryCount>& Cells, bool Won = false)
{
    TFinishedPlayer person;
    person.Name = Name;
    for (int c = 1; c <= CategoryCount; ++c)
        person.Scores[c] = Cells[std::size_t(c - 1)];
    person.Scores[0] = 0;
    person.Total = std::accumulate(Cells.begin(), Cells.end(), 0, [](int Sum, int Cell) {
        return Cell == EmptyCell ? Sum : Sum + Cell;
    });
    person.Won = Won;
    return person;
}

// A card that adds up to Total, filled from the first row on with no cell
// above what a cell can hold.
TFinishedPlayer PersonWithTotal(const QString& Name, int Total)
{
    std::array<int, CategoryCount> cells{};
    for (int& cell : cells) {
        cell = std::min(Total, HighestCellScore);
        Total -= cell;
    }
    return Person(Name, cells);
}

TFinishedGame Game(TGameKind Kind, int PlayerCount, std::vector<TFinishedPlayer> People)
{
    return {Kind, PlayerCount, std::move(People)};
}

TEST(HighScores, KeepTheTenBestPerKindAndTiesInTheOrderTheGamesEnded)
{
    struct TStep {
        const char* Name;
        TGameKind Kind;
        int Total;
        int EndedAt;        // minutes
        int ExpectedPlace;  // 0: it does not enter the table
    };
    using K = TGameKind;
    const TStep steps[] = {
        {"Ann", K::Classic, 200, 0, 1},
        {"Bob", K::Classic, 250, 1, 1},
        {"Cy", K::Classic, 200, 2, 3},         // ties below Ann, whose game ended first
        {"Di", K::Professional, 90, 3, 1},     // the other kind has a table of its own
        {"Ed", K::Classic, 210, 4, 2},
        {"Fay", K::Classic, 150, 5, 5},
        {"Gus", K::Classic, 150, 6, 6},
        {"Hal", K::Classic, 150, 7, 7},
        {"Ivy", K::Classic, 120, 8, 8},
        {"Jo", K::Classic, 100, 9, 9},
        {"Kim", K::Classic, 100, 10, 10},      // the table is full now
        {"Lou", K::Classic, 100, 11, 0},       // a tie with the last place stays out
        {"Max", K::Classic, 99, 12, 0},
        {"Ned", K::Classic, 300, 13, 1},       // pushes Kim out
        // A game whose clock stood behind an older entry's still sorts by
        // the time it ended.
        {"Oli", K::Classic, 210, -5, 3},
    };
    TRecords records;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        const std::vector<TNewRecord> places =
            AddFinishedGame(records, Game(step.Kind, 1, {PersonWithTotal(step.Name, step.Total)}), At(step.EndedAt));
        if (step.ExpectedPlace == 0) {
            EXPECT_TRUE(places.empty());
        } else {
            ASSERT_EQ(places.size(), 1u);
            EXPECT_EQ(places[0], (TNewRecord{step.Name, step.Kind, step.ExpectedPlace}));
        }
    }
    const char* const classic[] = {"Ned", "Bob", "Oli", "Ed", "Ann", "Cy", "Fay", "Gus", "Hal", "Ivy"};
    ASSERT_EQ(records.HighScores[int(K::Classic)].size(), std::size(classic));
    for (std::size_t i = 0; i < std::size(classic); ++i)
        EXPECT_EQ(records.HighScores[int(K::Classic)][i].Name, QString(classic[i])) << "place " << i + 1;
    ASSERT_EQ(records.HighScores[int(K::Professional)].size(), 1u);
    EXPECT_EQ(records.HighScores[int(K::Professional)][0].Ended, At(3));
    EXPECT_EQ(RecordsFault(records), QString());
}

TEST(HighScores, PeopleOfOneGameWhoTieStandInSeatOrderAndAreToldInSeatOrder)
{
    TRecords records;
    AddFinishedGame(records, Game(TGameKind::Classic, 1, {PersonWithTotal("Old", 180)}), At(0));
    const std::vector<TNewRecord> places = AddFinishedGame(
        records,
        Game(TGameKind::Classic, 4, {PersonWithTotal("Zed", 150), PersonWithTotal("Amy", 180), PersonWithTotal("Bea", 180)}),
        At(1));
    const std::vector<TNewRecord> expected = {
        {"Zed", TGameKind::Classic, 4}, {"Amy", TGameKind::Classic, 2}, {"Bea", TGameKind::Classic, 3}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(records.HighScores[0][0].Name, "Old");
    EXPECT_EQ(records.HighScores[0][1].PlayerCount, 4);
}

// Three games of Ann: one alone, one she wins against Bob, one she loses to
// the computer in a Professional Game. Every figure below is worked out by
// hand from the cards.
TEST(PlayerStatistics, FollowTheGamesAsSummedByHand)
{
    constexpr int E = EmptyCell;
    //                                 1   2   3   4   5   6   7   8   9  10  11  12
    const TFinishedPlayer annAlone = Person("Ann", {3, 6, 9, 12, 15, 18, 30, 25, 5, 35, 24, 50});
    const TFinishedPlayer annWins = Person("Ann", {1, 4, 9, 8, 10, 12, 0, 22, 31, 0, 19, -5}, true);
    const TFinishedPlayer bob = Person("Bob", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    const TFinishedPlayer annPro = Person("ann ", {E, 8, E, 16, E, 24, 35, E, E, 40, E, E});
    ASSERT_EQ(annAlone.Total, 232);
    ASSERT_EQ(annWins.Total, 111);
    ASSERT_EQ(annPro.Total, 123);

    TRecords records;
    AddFinishedGame(records, Game(TGameKind::Classic, 1, {annAlone}), At(0));
    AddFinishedGame(records, Game(TGameKind::Classic, 2, {annWins, bob}), At(10));
    AddFinishedGame(records, Game(TGameKind::Professional, 2, {annPro}), At(20));

    ASSERT_EQ(records.Players.size(), 2u);
    const TPlayerStats* ann = StatsOf(records, "ANN");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->Name, "Ann") << "the first spelling stays";
    EXPECT_EQ(ann->GamesPlayed, 3);
    EXPECT_EQ(ann->GamesWithOthers, 2);
    EXPECT_EQ(ann->GamesWon, 1);
    EXPECT_EQ(ann->BestTotal, 232);
    EXPECT_EQ(ann->TotalSum, 232 + 111 + 123);
    EXPECT_DOUBLE_EQ(AverageTotal(*ann), 466.0 / 3);
    EXPECT_EQ(ann->BonusReached, 1) << "24 reaches it, 19 does not, the third card has none";
    EXPECT_EQ(ann->FiveOfAKinds, 1) << "50 is one, -5 a failed one";
    struct TCategoryCase {
        int Category;
        std::optional<double> Average;
    };
    const TCategoryCase categories[] = {
        {catOnes, (3 + 1) / 2.0},          {catTwos, (6 + 4 + 8) / 3.0},    {catThrees, (9 + 9) / 2.0},
        {catFours, (12 + 8 + 16) / 3.0},   {catSixes, (18 + 12 + 24) / 3.0}, {catStraight, (30 + 0 + 35) / 3.0},
        {catFullHouse, (35 + 0 + 40) / 3.0}, {catBonus, (24 + 19) / 2.0},   {catFiveOfAKind, (50 - 5) / 2.0},
    };
    for (const TCategoryCase& c : categories) {
        SCOPED_TRACE(c.Category);
        ASSERT_TRUE(CategoryAverage(*ann, c.Category).has_value());
        EXPECT_DOUBLE_EQ(*CategoryAverage(*ann, c.Category), *c.Average);
    }
    EXPECT_EQ(ann->CategoryTimes[catFives], 2);
    EXPECT_EQ(ann->RecentTotals, (std::vector<int>{232, 111, 123}));

    const TPlayerStats* bobStats = StatsOf(records, "Bob");
    ASSERT_NE(bobStats, nullptr);
    EXPECT_EQ(bobStats->GamesPlayed, 1);
    EXPECT_EQ(bobStats->GamesWithOthers, 1);
    EXPECT_EQ(bobStats->GamesWon, 0);
    EXPECT_EQ(bobStats->BonusReached, 0);
    EXPECT_EQ(RecordsFault(records), QString());
}

// The loss to perfect play is averaged over the games that were reviewed:
// a game from before the review, or one played before the tables were
// there, counts for the totals but not for the loss.
TEST(PlayerStatistics, AverageTheLossToPerfectPlayOverTheReviewedGamesOnly)
{
    TRecords records;
    EXPECT_FALSE(AverageLoss(TPlayerStats{})) << "no game yet";
    struct Case {
        std::optional<double> Loss;
        int Reviewed;
        std::optional<double> Average;
    };
    const Case cases[] = {
        {std::nullopt, 0, std::nullopt},
        {9.34, 1, 9.34},
        {std::nullopt, 1, 9.34},
        {2.0, 2, (9.34 + 2.0) / 2},
        {0.0, 3, (9.34 + 2.0) / 3},
    };
    int minute = 0;
    for (const Case& c : cases) {
        TFinishedPlayer ann = PersonWithTotal("Ann", 150);
        ann.Loss = c.Loss;
        AddFinishedGame(records, Game(TGameKind::Classic, 1, {ann}), At(minute++));
        const TPlayerStats* stats = StatsOf(records, "Ann");
        ASSERT_NE(stats, nullptr);
        SCOPED_TRACE(stats->GamesPlayed);
        EXPECT_EQ(stats->GamesReviewed, c.Reviewed);
        ASSERT_EQ(AverageLoss(*stats).has_value(), c.Average.has_value());
        if (c.Average)
            EXPECT_NEAR(*AverageLoss(*stats), *c.Average, 1e-9);
        EXPECT_EQ(RecordsFault(records), QString());
    }
    const QString text = RecordsText(records);
    EXPECT_TRUE(text.contains("  Lost to perfect play: 3.8 a game, over 3 games\n")) << text.toStdString();

    // Someone never reviewed has no such line.
    TRecords before;
    AddFinishedGame(before, Game(TGameKind::Classic, 1, {PersonWithTotal("Bob", 150)}), At(0));
    EXPECT_FALSE(RecordsText(before).contains("perfect play"));
}

TEST(PlayerStatistics, KeepOnlyTheLastTwentyTotalsHoweverManyGames)
{
    TRecords records;
    for (int game = 1; game <= 45; ++game)
        AddFinishedGame(records, Game(TGameKind::Classic, 1, {PersonWithTotal("Ann", game)}), At(game));
    const TPlayerStats& ann = records.Players.at(0);
    EXPECT_EQ(ann.GamesPlayed, 45);
    ASSERT_EQ(ann.RecentTotals.size(), std::size_t(RecentTotalsKept));
    EXPECT_EQ(ann.RecentTotals.front(), 45 - RecentTotalsKept + 1);
    EXPECT_EQ(ann.RecentTotals.back(), 45);
    EXPECT_EQ(ann.TotalSum, 45 * 46 / 2);
    EXPECT_EQ(RecordsFault(records), QString());
}

// A card as the game leaves it when the results come up.
TGameInPlay Card(bool Professional, int Players)
{
    TGameInPlay play;
    play.ProfessionalGame = Professional;
    play.PlayerCount = std::uint8_t(Players);
    for (int p = 1; p <= MaxPlayers; ++p) {
        play.PlayerNames[p] = QStringLiteral("P%1").arg(p);
        for (int c = 1; c <= CategoryCount; ++c)
            play.ScoreTable[c][p] = EmptyCell;
    }
    for (int c = 1; c <= CategoryCount; ++c) {
        if (Professional) {
            // Shared card: odd rows to player 1, even rows to player 2.
            const int owner = c % 2 == 1 ? 1 : 2;
            play.ScoreTable[c][owner] = c;
        } else {
            for (int p = 1; p <= Players; ++p)
                play.ScoreTable[c][p] = p;
        }
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        int total = 0;
        for (int c = 1; c <= CategoryCount; ++c)
            if (play.ScoreTable[c][p] != EmptyCell)
                total += play.ScoreTable[c][p];
        play.Totals()[p] = total;
    }
    return play;
}

TEST(FinishedGames, CountWhenTheCardIsFullAndHoldThePeopleOnly)
{
    struct TCase {
        const char* Description;
        std::function<void(TGameInPlay&)> Change;
        bool Counts;
        std::vector<QString> People;
        std::vector<bool> Won;
    };
    const TCase classic[] = {
        {"a full card", [](TGameInPlay&) {}, true, {"P1", "P2", "P3"}, {false, false, true}},
        {"ended early: the last player's last cell is empty",
         [](TGameInPlay& G) { G.ScoreTable[catBonus][3] = EmptyCell; }, false, {}, {}},
        {"ended early: the first player's cell is empty",
         [](TGameInPlay& G) { G.ScoreTable[catOnes][1] = EmptyCell; }, false, {}, {}},
        {"a computer player is left out", [](TGameInPlay& G) { G.IsComputer[2] = true; }, true, {"P1", "P3"},
         {false, true}},
        {"a blank name is its seat's", [](TGameInPlay& G) { G.PlayerNames[1] = "  "; }, true,
         {"Player 1", "P2", "P3"}, {false, false, true}},
        {"a shared highest total is a win for each",
         [](TGameInPlay& G) { G.Totals()[2] = G.Totals()[3]; }, true, {"P1", "P2", "P3"}, {false, true, true}},
    };
    for (const TCase& c : classic) {
        SCOPED_TRACE(c.Description);
        TGameInPlay play = Card(false, 3);
        c.Change(play);
        const std::optional<TFinishedGame> game = FinishedGameOf(play);
        ASSERT_EQ(game.has_value(), c.Counts);
        if (!game)
            continue;
        EXPECT_EQ(game->Kind, TGameKind::Classic);
        EXPECT_EQ(game->PlayerCount, 3);
        ASSERT_EQ(game->People.size(), c.People.size());
        for (std::size_t i = 0; i < c.People.size(); ++i) {
            EXPECT_EQ(game->People[i].Name, c.People[i]);
            EXPECT_EQ(game->People[i].Won, c.Won[i]) << i;
        }
    }

    // A Professional Game's card is full when every row is taken by one of
    // the two; each total is of the rows that player took.
    TGameInPlay shared = Card(true, 2);
    const std::optional<TFinishedGame> professional = FinishedGameOf(shared);
    ASSERT_TRUE(professional.has_value());
    EXPECT_EQ(professional->Kind, TGameKind::Professional);
    ASSERT_EQ(professional->People.size(), 2u);
    EXPECT_EQ(professional->People[0].Total, 1 + 3 + 5 + 7 + 9 + 11);
    EXPECT_EQ(professional->People[1].Total, 2 + 4 + 6 + 8 + 10 + 12);
    EXPECT_EQ(professional->People[0].Scores[catTwos], EmptyCell);
    EXPECT_TRUE(professional->People[1].Won);
    shared.ScoreTable[catFives][1] = EmptyCell;
    EXPECT_FALSE(FinishedGameOf(shared).has_value()) << "a row nobody took";

    // One player alone never wins or loses.
    const std::optional<TFinishedGame> alone = FinishedGameOf(Card(false, 1));
    ASSERT_TRUE(alone.has_value());
    EXPECT_FALSE(alone->People[0].Won);
}

TEST(FinishedGames, ResultsLineNamesThePlacesTaken)
{
    using K = TGameKind;
    struct TCase {
        std::vector<TNewRecord> Places;
        int Players;
        const char* Expected;
    };
    const TCase cases[] = {
        {{}, 1, ""},
        {{{"Ann", K::Classic, 2}}, 1, "New record: 2nd best Classic game"},
        // One person among computers: the place is named as hers.
        {{{"Ann", K::Classic, 2}}, 3, "New record for Ann: 2nd best Classic game"},
        {{{"Ann", K::Professional, 1}}, 2, "New record for Ann: best Professional game"},
        {{{"Ann", K::Classic, 3}, {"Bob", K::Classic, 10}}, 2, "New records, Classic games: Ann 3rd best, Bob 10th best"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NewRecordLine(c.Places, c.Players), QString(c.Expected));
}

// What the file's reader is asked to refuse: values no game can make.
TEST(RecordsFault, FindsValuesNoGameCanMake)
{
    TRecords sound;
    AddFinishedGame(sound, Game(TGameKind::Classic, 2, {Person("Ann", {3, 6, 9, 12, 15, 18, 30, 25, 5, 35, 24, 50}, true)}),
                    At(0));
    AddFinishedGame(sound, Game(TGameKind::Professional, 2, {PersonWithTotal("Bob", 100)}), At(1));
    ASSERT_EQ(RecordsFault(sound), QString());

    struct TCase {
        const char* Description;
        std::function<void(TRecords&)> Damage;
    };
    const TCase cases[] = {
        {"an empty name in a table", [](TRecords& R) { R.HighScores[0][0].Name = " "; }},
        {"a name longer than a name box takes", [](TRecords& R) { R.Players[0].Name = QString(41, 'x'); }},
        {"a total no card can reach", [](TRecords& R) { R.HighScores[0][0].Total = 12 * 55 + 1; }},
        {"a table out of order",
         [](TRecords& R) { R.HighScores[0].push_back(R.HighScores[0][0]); R.HighScores[0][1].Total += 1; }},
        {"eleven places", [](TRecords& R) { R.HighScores[1].assign(11, R.HighScores[1][0]); }},
        {"a Professional Game of three", [](TRecords& R) { R.HighScores[1][0].PlayerCount = 3; }},
        {"a game of no players", [](TRecords& R) { R.HighScores[0][0].PlayerCount = 0; }},
        {"no date", [](TRecords& R) { R.HighScores[0][0].Ended = QDateTime(); }},
        {"more wins than games with others", [](TRecords& R) { R.Players[0].GamesWon = 2; }},
        {"no games played", [](TRecords& R) { R.Players[0].GamesPlayed = 0; }},
        {"a Bonus reached more often than played", [](TRecords& R) { R.Players[0].BonusReached = 2; }},
        {"a category recorded more often than played", [](TRecords& R) { R.Players[0].CategoryTimes[3] = 2; }},
        {"a category sum beyond its times", [](TRecords& R) { R.Players[0].CategorySums[12] = 56; }},
        {"more last totals than games", [](TRecords& R) { R.Players[0].RecentTotals.push_back(1); }},
        {"more games reviewed than played", [](TRecords& R) { R.Players[0].GamesReviewed = 2; }},
        {"a loss below nothing", [](TRecords& R) { R.Players[0].GamesReviewed = 1; R.Players[0].LossHundredths = -1; }},
        {"a loss to perfect play without a reviewed game", [](TRecords& R) { R.Players[0].LossHundredths = 5; }},
        {"a game that lost more than a card holds",
         [](TRecords& R) { R.Players[0].GamesReviewed = 1; R.Players[0].LossHundredths = 60 * 12 * 100 + 1; }},
        {"a last total above the best", [](TRecords& R) { R.Players[1].RecentTotals[0] = 101; }},
        {"one name twice", [](TRecords& R) { R.Players[1].Name = "ANN"; }},
        {"one name twice, once with spaces around it", [](TRecords& R) { R.Players[1].Name = " ann\u00a0"; }},
        {"an escape in a player's name", [](TRecords& R) { R.Players[0].Name = "Ann\x1b[2J"; }},
        {"a line break in a table's name", [](TRecords& R) { R.HighScores[1][0].Name = "Bob\nBob"; }},
        {"half a surrogate pair", [](TRecords& R) { R.Players[1].Name = QString(QChar(0xD83C)) + "Bob"; }},
    };
    for (const TCase& c : cases) {
        TRecords damaged = sound;
        c.Damage(damaged);
        EXPECT_NE(RecordsFault(damaged), QString()) << c.Description;
    }

    // Any printable letters are a name: beyond the first plane, joined, or
    // forty code units long.
    for (const char* name : {"🎲 Zoë", "李小龍", "👩‍👩‍👧 Ünal", "\"Bob\" \\o/", "ŻÓŁW żółw ŻÓŁW żółw ŻÓŁW żółw ŻÓŁW żółw"}) {
        TRecords renamed = sound;
        renamed.Players[0].Name = renamed.HighScores[0][0].Name = QString::fromUtf8(name);
        ASSERT_LE(renamed.Players[0].Name.size(), PlayerNameMaxLength);
        EXPECT_EQ(RecordsFault(renamed), QString()) << name;
    }
}

// Everyone who ever typed a name into the game, at "Anna"'s spellings: they
// are one person, kept under the first spelling without its spaces.
TEST(PlayerNames, MatchWithoutRegardToCaseOrTheSpacesAroundThem)
{
    const char* const spellings[] = {" anna ", "Anna", "ANNA", "anna\u00a0", "\u3000aNNa"};
    TRecords records;
    int minute = 0;
    for (const char* spelling : spellings)
        AddFinishedGame(records, Game(TGameKind::Classic, 1, {PersonWithTotal(QString::fromUtf8(spelling), 100 + minute)}), At(minute++));
    ASSERT_EQ(records.Players.size(), 1u);
    EXPECT_EQ(records.Players[0].Name, "anna");
    EXPECT_EQ(records.Players[0].GamesPlayed, int(std::size(spellings)));
    for (const THighScore& score : records.HighScores[0])
        EXPECT_EQ(score.Name, score.Name.trimmed()) << score.Name.toStdString();
    EXPECT_EQ(RecordsFault(records), QString());

    // Letters that only look alike are other people: a Cyrillic "а", a name
    // with a space inside.
    AddFinishedGame(records, Game(TGameKind::Classic, 1, {PersonWithTotal(QString::fromUtf8("Annа"), 90)}), At(10));
    AddFinishedGame(records, Game(TGameKind::Classic, 1, {PersonWithTotal("An na", 90)}), At(11));
    EXPECT_EQ(records.Players.size(), 3u);
    for (const char* spelling : spellings)
        EXPECT_EQ(StatsOf(records, QString::fromUtf8(spelling)), &records.Players[0]) << spelling;
}

// What a name box held, as the records keep it: never a control character,
// never half a letter.
TEST(PlayerNames, AFinishedGameKeepsEachNamePlain)
{
    const QString die = QString::fromUtf8("🎲");
    struct TCase {
        const char* Description;
        QString Typed, Kept;
    };
    const TCase cases[] = {
        {"a tab between two names", "Ann\tLee", "Ann Lee"},
        {"an escape sequence", "\x1b[31mAnn", "[31mAnn"},
        {"a line break alone", "\n", "Player 1"},
        {"an emoji", die + " Zoë", die + " Zoë"},
        {"an emoji across the last place", QString(PlayerNameMaxLength - 1, 'x') + die, QString(PlayerNameMaxLength - 1, 'x')},
        {"spaces then too many letters", "  " + QString(PlayerNameMaxLength + 5, 'y'), QString(PlayerNameMaxLength, 'y')},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        TGameInPlay play = Card(false, 1);
        play.PlayerNames[1] = c.Typed;
        const std::optional<TFinishedGame> game = FinishedGameOf(play);
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->People.at(0).Name, c.Kept);
        TRecords records;
        AddFinishedGame(records, *game, At(0));
        EXPECT_EQ(RecordsFault(records), QString());
    }
}

// The records a terminal is shown hold no control character of a name,
// whatever the records hold: each is a space, and the lines stay as many.
TEST(RecordsText, ShowsEachControlCharacterOfANameAsASpace)
{
    TRecords plain;
    AddFinishedGame(plain, Game(TGameKind::Classic, 1, {PersonWithTotal("Ann  2J Bob", 120)}), At(0));
    TRecords hostile = plain;
    hostile.Players[0].Name = hostile.HighScores[0][0].Name = "Ann\x1b[2J\nBob";
    hostile.Players[0].Name[6] = QChar(0x07);
    const QString text = RecordsText(hostile);
    for (QChar c : text)
        EXPECT_TRUE(c == '\n' || c.category() != QChar::Other_Control) << "U+" << std::hex << int(c.unicode());
    EXPECT_EQ(text.count('\n'), RecordsText(plain).count('\n'));
    EXPECT_TRUE(text.contains("Ann [2J Bob")) << text.toStdString();
}

// A table of people each of whom played Games times, named P0, P1, ...,
// in the order they first finished.
TRecords PlayersWithGames(const std::vector<int>& Games)
{
    TRecords records;
    for (std::size_t i = 0; i < Games.size(); ++i) {
        TRecords one;
        for (int game = 0; game < Games[i]; ++game)
            AddFinishedGame(one, Game(TGameKind::Classic, 1, {PersonWithTotal(QStringLiteral("P%1").arg(i), 100)}), At(game));
        records.Players.push_back(one.Players.at(0));
    }
    return records;
}

std::set<QString> NamesOf(const TRecords& Records)
{
    std::set<QString> names;
    for (const TPlayerStats& s : Records.Players)
        names.insert(s.Name);
    return names;
}

// The records keep PlayersKept people: a new name beyond them takes the place
// of the one with the fewest games, of equals the one who came first; the
// people of the game just ended stay whatever they played.
// The averages are written as the language in force writes decimals, the
// program's default QLocale: a comma in German, Polish and French, a point
// in English. The counts beside them take no separator, however large.
TEST(RecordsText, WritesTheAveragesWithTheDecimalsOfTheLanguageInForce)
{
    TRecords records;
    // Ones of 1 and 2 beside Twos of 6: an average of 1.5 for the Ones.
    std::array<int, CategoryCount> cells;
    cells.fill(EmptyCell);
    cells[catOnes - 1] = 1;
    cells[catTwos - 1] = 6;
    AddFinishedGame(records, Game(TGameKind::Classic, 1, {Person("Ann", cells)}), At(0));
    cells[catOnes - 1] = 2;
    AddFinishedGame(records, Game(TGameKind::Classic, 1, {Person("Ann", cells)}), At(1));
    records.Players[0].GamesPlayed = records.Players[0].BestTotal = 1234;
    records.Players[0].TotalSum = 1234 * 7;   // 7.0 from here on
    const QLocale before;
    const struct {
        QLocale::Language Language;
        const char* Average;
        const char* Ones;
    } cases[] = {
        {QLocale::English, "average total: 7.0", "1.5"},
        {QLocale::German, "average total: 7,0", "1,5"},
        {QLocale::Polish, "average total: 7,0", "1,5"},
        {QLocale::French, "average total: 7,0", "1,5"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.Language));
        const QString text = RecordsText(records);
        SCOPED_TRACE(QLocale().name().toStdString() + "\n" + text.toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("  Best total: 1234, %1\n").arg(c.Average)));
        EXPECT_TRUE(text.contains(QStringLiteral(" %1\n").arg(c.Ones)));
        EXPECT_EQ(CategoryAverageText(records.Players[0], catOnes), c.Ones);
        EXPECT_EQ(CategoryAverageText(records.Players[0], catFiveOfAKind), "-") << "never recorded";
    }
    QLocale::setDefault(before);
}

TEST(PlayerStatistics, KeepAtMostPlayersKeptDroppingTheFewestGamesAndTheOldestFirst)
{
    std::vector<int> games(PlayersKept, 3);
    games[10] = games[500] = games[700] = 1;
    games[20] = 2;
    TRecords records = PlayersWithGames(games);
    ASSERT_EQ(RecordsFault(records), QString());

    struct TStep {
        std::vector<const char*> People;
        std::vector<const char*> Dropped;
    };
    const TStep steps[] = {
        {{"New"}, {"P10"}},                 // three with one game: the first of them goes
        {{"P700", "Newer"}, {"P500"}},      // P700 plays; of P500 and New, one game each, P500 came first
        {{"Third"}, {"New"}},               // New came before Newer
        {{"Fourth"}, {"Newer"}},
        {{"Fifth", "Sixth"}, {"Third", "Fourth"}},
        {{"Seventh"}, {"Fifth"}},
    };
    int minute = 100;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.People.front());
        const std::set<QString> before = NamesOf(records);
        std::vector<TFinishedPlayer> people;
        for (const char* name : step.People)
            people.push_back(PersonWithTotal(name, 100));
        AddFinishedGame(records, Game(TGameKind::Classic, int(people.size()), people), At(minute++));
        EXPECT_EQ(records.Players.size(), std::size_t(PlayersKept));
        std::set<QString> expected = before;
        for (const char* name : step.Dropped)
            expected.erase(name);
        for (const char* name : step.People)
            expected.insert(name);
        EXPECT_EQ(NamesOf(records), expected);
    }
    // The rest keep the order they first finished in.
    EXPECT_EQ(records.Players[0].Name, "P0");
    EXPECT_EQ(records.Players[19].Name, "P20") << "P10 went before it";
    EXPECT_EQ(records.Players.back().Name, "Seventh");
    EXPECT_EQ(StatsOf(records, "P700")->GamesPlayed, 2);
    EXPECT_EQ(RecordsFault(records), QString());

    // With everyone else at three games, the newcomer of one game stays and
    // a player of three goes, the one who came first.
    TRecords regulars = PlayersWithGames(std::vector<int>(PlayersKept, 3));
    AddFinishedGame(regulars, Game(TGameKind::Classic, 1, {PersonWithTotal("Newcomer", 100)}), At(0));
    EXPECT_EQ(regulars.Players.size(), std::size_t(PlayersKept));
    EXPECT_EQ(regulars.Players.back().Name, "Newcomer");
    EXPECT_EQ(regulars.Players.front().Name, "P1");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
