// quintorheadless GAMES PLAYERS classic|professional SEED [--totals-only]
//                 [--expert=LIST] [--review]
//
// Plays GAMES games of PLAYERS computer players (a professional game always
// has two) through the game's own rules, physics and decisions, with the
// simulation clock advanced by fixed 10 ms ticks. Game g uses the seed
// SEED + g - 1, so any game can be replayed on its own. Prints, per game and
// in total, the players' scores, the throws per turn and how often each
// category was recorded with its mean value, then the speed. Only the speed
// line differs between two runs with the same arguments.
//
// --expert=LIST names the seats (1,3) that play perfectly; --review holds
// every decision against perfect play and gives each player's mean loss.

#include "rules/GameReview.h"
#include "rules/GameState.h"
#include "rules/HeadlessGame.h"
#include "rules/Solver.h"
#include "rules/StartUpValues.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const CategoryNames[CategoryCount + 1] = {
    "", "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Straight",
    "Three of a kind", "Four of a kind", "Full house", "Bonus", "Five of a kind"};

struct TTally {
    std::array<long long, CategoryCount + 1> Count{};
    std::array<long long, CategoryCount + 1> Sum{};
    long long Turns = 0;
    long long Throws = 0;

    void Add(const THeadlessTurn& Turn)
    {
        ++Count[Turn.Category];
        Sum[Turn.Category] += Turn.Value;
        ++Turns;
        Throws += Turn.Throws;
    }
    double ThrowsPerTurn() const { return Turns ? double(Throws) / Turns : 0.0; }
};

void PrintCategories(const TTally& Tally)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        const double mean = Tally.Count[c] ? double(Tally.Sum[c]) / Tally.Count[c] : 0.0;
        std::printf("  %-16s %8lld recorded, mean %6.2f\n", CategoryNames[c], Tally.Count[c], mean);
    }
}

const char* const UsageText =
    "usage: quintorheadless GAMES PLAYERS classic|professional SEED [--totals-only] [--expert=LIST] [--review]\n"
    "  --totals-only   print the totals only, not every game\n"
    "  --expert=LIST   the seats that play perfectly, by number: --expert=1,3\n"
    "  --review        hold every decision against perfect play and add to each player's line\n"
    "                  \", lost to perfect play L\", the mean over the games of the expected points lost\n";

int Usage()
{
    std::fputs(UsageText, stderr);
    return 2;
}

// The seats of "1,3" among Players; a message and false for anything else.
bool ParseExperts(const std::string& List, int Players, std::array<bool, MaxPlayers + 1>& Experts)
{
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = List.find(',', at);
        const std::string seat = List.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const long p = std::strtol(seat.c_str(), &end, 10);
        if (seat.empty() || *end != '\0' || p < 1 || p > Players) {
            std::fprintf(stderr, "quintorheadless: --expert: \"%s\" is not a seat; give seat numbers from 1 to %d, "
                                 "separated by commas\n", seat.c_str(), Players);
            return false;
        }
        if (Experts[p]) {
            std::fprintf(stderr, "quintorheadless: --expert: seat %ld is named twice\n", p);
            return false;
        }
        Experts[p] = true;
        if (comma == std::string::npos)
            return true;
        at = comma + 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--help") == 0) {
            std::fputs(UsageText, stdout);
            return 0;
        }
    }
    if (argc < 5)
        return Usage();
    const long games = std::strtol(argv[1], nullptr, 10);
    int players = int(std::strtol(argv[2], nullptr, 10));
    const std::string mode = argv[3];
    const unsigned long seed = std::strtoul(argv[4], nullptr, 10);
    if (games < 1 || players < 1 || players > MaxPlayers || (mode != "classic" && mode != "professional"))
        return Usage();
    const bool professional = mode == "professional";
    if (professional)
        players = 2;
    bool totalsOnly = false, review = false;
    std::array<bool, MaxPlayers + 1> experts{};
    const std::string expertOption = "--expert=";
    for (int a = 5; a < argc; ++a) {
        const std::string option = argv[a];
        if (option == "--totals-only")
            totalsOnly = true;
        else if (option == "--review")
            review = true;
        else if (option.rfind(expertOption, 0) == 0) {
            if (!ParseExperts(option.substr(expertOption.size()), players, experts))
                return 2;
        } else
            return Usage();
    }
    // The review needs the tables before the first decision.
    if (review)
        WaitForSolverTables();

    TTally total;
    std::array<double, MaxPlayers + 1> scoreSum{}, scoreSquares{};
    std::array<double, MaxPlayers + 1> lossSum{};
    // Two players: the first one's lead, and who won.
    double leadSum = 0, leadSquares = 0;
    std::array<long, 3> wins{};   // [0] drawn, [1] and [2] won by that player
    std::array<int, MaxPlayers + 1> scoreMin{}, scoreMax{};
    scoreMin.fill(1 << 30);
    scoreMax.fill(-(1 << 30));
    long stuck = 0;

    TGameState state;
    const auto started = std::chrono::steady_clock::now();
    for (long g = 1; g <= games; ++g) {
        ResetGameState(state);
        state.Frame.ClientW = 800;
        state.Frame.ClientH = 600;
        InitStartUpValues(state);
        state.Theme.ClassicTheme = true;

        const THeadlessGame game =
            PlayHeadlessGame(state, players, professional, std::uint32_t(seed + g - 1), HeadlessTickLimit, {}, experts);
        TTally tally;
        for (const auto& turn : game.Turns)
            tally.Add(turn);
        for (const auto& turn : game.Turns)
            total.Add(turn);
        if (!game.Finished)
            ++stuck;

        for (int p = 1; p <= players; ++p) {
            const int score = state.Play.Totals()[p];
            scoreSum[p] += score;
            scoreSquares[p] += double(score) * score;
            scoreMin[p] = std::min(scoreMin[p], score);
            scoreMax[p] = std::max(scoreMax[p], score);
            lossSum[p] += ReviewLoss(state.Play.Review, p);
        }
        if (players == 2) {
            const int lead = state.Play.Totals()[1] - state.Play.Totals()[2];
            leadSum += lead;
            leadSquares += double(lead) * lead;
            ++wins[lead > 0 ? 1 : lead < 0 ? 2 : 0];
        }
        if (totalsOnly)
            continue;
        std::printf("game %ld%s: scores", g, game.Finished ? "" : " (stuck)");
        for (int p = 1; p <= players; ++p)
            std::printf(" %d", state.Play.Totals()[p]);
        std::printf("; %lld turns, %.3f throws per turn, %.1f simulated minutes\n", tally.Turns,
                    tally.ThrowsPerTurn(), game.Ticks / 6000.0);
        PrintCategories(tally);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("total: %ld games, %d players, %s, seed %lu%s\n", games, players, mode.c_str(), seed,
                stuck ? (", " + std::to_string(stuck) + " stuck").c_str() : "");
    double allSum = 0, allSquares = 0;
    for (int p = 1; p <= players; ++p) {
        const double mean = scoreSum[p] / games;
        const double spread = std::sqrt(std::max(0.0, scoreSquares[p] / games - mean * mean));
        std::printf("  player %d: mean %.2f, standard deviation %.2f, min %d, max %d", p, mean, spread,
                    scoreMin[p], scoreMax[p]);
        if (review)
            std::printf(", lost to perfect play %.2f", lossSum[p] / games);
        std::printf("\n");
        allSum += scoreSum[p];
        allSquares += scoreSquares[p];
    }
    if (players == 2) {
        const double lead = leadSum / games;
        std::printf("  player 1's lead: mean %.2f, standard deviation %.2f; won by player 1 %ld, by player 2 %ld, "
                    "drawn %ld\n",
                    lead, std::sqrt(std::max(0.0, leadSquares / games - lead * lead)), wins[1], wins[2], wins[0]);
    }
    const double n = double(games) * players;
    const double mean = allSum / n;
    std::printf("  all players: mean %.2f, standard deviation %.2f\n", mean,
                std::sqrt(std::max(0.0, allSquares / n - mean * mean)));
    std::printf("  %lld turns, %.3f throws per turn\n", total.Turns, total.ThrowsPerTurn());
    PrintCategories(total);
    std::printf("speed: %.1f games per second\n", games / seconds);
    return stuck ? 1 : 0;
}
