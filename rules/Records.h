#pragma once

#include "game/GameConstants.h"
#include "rules/CategoryNames.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct TGameInPlay;

// What the game remembers of finished games: the best totals of each game
// kind and every person's statistics. Plain values and pure functions; the
// window keeps them in a file (app/RecordsFile.h) and the Records screen
// draws them.
//
// Who counts: people only. A computer seat's name says nothing about whether
// a player is getting better, and the same name may be typed for a person
// on another day.
//
// Which games count: those whose card is full, however they ended. A game
// ended with "End Game" before the last cell was filled is not recorded.
//
// A player's total: the sum of the cells they recorded, as the results table
// shows it. In a Professional Game the two players share one card, so each
// total holds the categories that player took first (six each when the card
// is full), and a category's average is taken over the times it was taken.

enum class TGameKind : int { Classic = 0, Professional = 1 };
constexpr int GameKindCount = 2;

constexpr int HighScoreCount = 10;     // places in each kind's table
constexpr int RecentTotalsKept = 20;   // the chart's last totals per name
// The range of one recorded cell: a failed category after a third throw
// scores -5, and a five of a kind from the first throw 50 + 5. A file is
// checked against these bounds; no total can lie outside twelve of them.
constexpr int LowestCellScore = -5;
constexpr int HighestCellScore = 55;
// A Bonus this large is what the rules call reached: the least a Professional
// Game lets be recorded early.
constexpr int BonusReachedAt = 20;
// A five of a kind is made when its cell holds 50 with the throw's
// adjustment (-5 to +5); a failed one scores at most 5.
constexpr int FiveOfAKindMadeAt = 45;
// The most people whose statistics are kept. A household never comes near
// it; it bounds the file (app/RecordsFile.h) and the time to read it however
// many names are typed over the years. A game that brings a name beyond it
// drops the player with the fewest games, of equals the one who first
// played longest ago; the people of that game always stay.
constexpr int PlayersKept = 1000;

// One person of a finished game.
struct TFinishedPlayer {
    QString Name;
    std::array<int, CategoryCount + 1> Scores{};   // [1..12], EmptyCell where not recorded
    int Total = 0;
    bool Won = false;   // the highest total of a game of more than one player
    // The expected points their decisions lost to perfect play, summed over
    // the game; none when the game could not be reviewed.
    std::optional<double> Loss;
    bool operator==(const TFinishedPlayer&) const = default;
};

// A finished game as the records take it: the people who played, in seat
// order, and how many players it had in all (computer players included).
struct TFinishedGame {
    TGameKind Kind = TGameKind::Classic;
    int PlayerCount = 0;
    std::vector<TFinishedPlayer> People;
    bool operator==(const TFinishedGame&) const = default;
};

// Whether every row of the card is filled: the game ended as it should,
// not by End Game.
bool CardFull(const TGameInPlay& Play);

// The game just ended, for the records; none when its card is not full.
// A name is kept plain (game/PlayerNames.h): a control character becomes a
// space, the spaces around it go, and a name longer than the name boxes take
// (PlayerNameMaxLength) is cut before a whole character. A blank name is
// recorded as its seat's default name.
std::optional<TFinishedGame> FinishedGameOf(const TGameInPlay& Play);

struct THighScore {
    QString Name;
    int Total = 0;
    QDateTime Ended;     // UTC
    int PlayerCount = 0;
    bool operator==(const THighScore&) const = default;
};

// A person's statistics, kept as running sums so that the file does not
// grow with the games played.
struct TPlayerStats {
    QString Name;
    int GamesPlayed = 0;
    int GamesWithOthers = 0;   // of those, games of more than one player
    int GamesWon = 0;          // of those with others
    int BestTotal = 0;         // meaningful once GamesPlayed > 0
    qint64 TotalSum = 0;
    int BonusReached = 0;      // games with a Bonus of BonusReachedAt or more
    int FiveOfAKinds = 0;      // five of a kinds recorded
    std::array<qint64, CategoryCount + 1> CategorySums{};   // [1..12]
    std::array<int, CategoryCount + 1> CategoryTimes{};     // [1..12], cells recorded
    std::vector<int> RecentTotals;                          // oldest first, at most RecentTotalsKept
    // Of the games played, those reviewed against perfect play, and the
    // points their decisions lost in all, in hundredths: records from
    // before the review have none.
    int GamesReviewed = 0;
    qint64 LossHundredths = 0;
    bool operator==(const TPlayerStats&) const = default;
};

struct TRecords {
    std::array<std::vector<THighScore>, GameKindCount> HighScores;   // best first
    std::vector<TPlayerStats> Players;                               // in the order names first finished
    bool Empty() const { return Players.empty() && HighScores[0].empty() && HighScores[1].empty(); }
    bool operator==(const TRecords&) const = default;
};

// A place a finished game's total took in its kind's table.
struct TNewRecord {
    QString Name;
    TGameKind Kind = TGameKind::Classic;
    int Place = 0;   // 1 the best
    bool operator==(const TNewRecord&) const = default;
};

// Adds a finished game that ended at Ended: its people's totals to the
// table of its kind and their statistics, each name without the spaces
// around it, then keeps PlayersKept players at most. Returns the places
// taken in the table, in seat order. A total ties below the equal totals of
// games that ended earlier.
std::vector<TNewRecord> AddFinishedGame(TRecords& Records, const TFinishedGame& Game, const QDateTime& Ended);

// Two spellings of a name are one person when they differ only in case or
// in spaces before and after: they have the same key, the name trimmed and
// case-folded.
QString NameKey(const QString& Name);
bool SameName(const QString& A, const QString& B);
const TPlayerStats* StatsOf(const TRecords& Records, const QString& Name);

double AverageTotal(const TPlayerStats& Stats);
// The points a reviewed game lost to perfect play, on average; none before
// the first reviewed game.
std::optional<double> AverageLoss(const TPlayerStats& Stats);
// The average of Category (1..12) over the times it was recorded; none if never.
std::optional<double> CategoryAverage(const TPlayerStats& Stats, int Category);
// The day a game ended, in the local time zone: 2024-05-01.
QString RecordDateText(const QDateTime& Ended);
// An average as the game writes it, with one decimal in the way of the
// language in force: QLocale(), which the program sets with the language
// ("7,0" in German, "7.0" in English).
QString OneDecimalText(double Value);
// A category's average so written, "-" for a category never recorded.
QString CategoryAverageText(const TPlayerStats& Stats, int Category);

// Why Records could not have come from this program (a file edited by hand
// or damaged): the first value out of range or out of order, a name that is
// not plain (game/PlayerNames.h) or is there twice, or empty. Takes a time
// in step with the number of players.
QString RecordsFault(const TRecords& Records);

// The names the game shows, translated.
QString GameKindName(TGameKind Kind);
// "best", "2nd best", ... for the places of a table.
QString PlaceText(int Place);
// The line the results show for the places a game took; empty for none.
// A game of more than one player (computers count) names whose place each
// is: with others on the screen, "New record" alone would say for whom.
QString NewRecordLine(const std::vector<TNewRecord>& Places, int PlayersInGame);

// Every table and every person's statistics as plain text, for a terminal,
// in the language in force and with its decimals (OneDecimalText). No
// control character of a name reaches it, whatever Records hold: each is
// shown as a space.
QString RecordsText(const TRecords& Records);
