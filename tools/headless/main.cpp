// quintorheadless GAMES PLAYERS classic|professional SEED [--totals-only]
//
// Plays GAMES games of PLAYERS computer players (a professional game always
// has two) through the game's own rules, physics and decisions, with the
// simulation clock advanced by fixed 10 ms ticks. Game g uses the seed
// SEED + g - 1, so any game can be replayed on its own. Prints, per game and
// in total, the players' scores, the throws per turn and how often each
// category was recorded with its mean value, then the speed. Only the speed
// line differs between two runs with the same arguments.

#include "rules/GameState.h"
#include "rules/HeadlessGame.h"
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

int Usage()
{
    std::fprintf(stderr, "usage: quintorheadless GAMES PLAYERS classic|professional SEED [--totals-only]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || argc > 6)
        return Usage();
    const long games = std::strtol(argv[1], nullptr, 10);
    int players = int(std::strtol(argv[2], nullptr, 10));
    const std::string mode = argv[3];
    const unsigned long seed = std::strtoul(argv[4], nullptr, 10);
    const bool totalsOnly = argc == 6 && std::strcmp(argv[5], "--totals-only") == 0;
    if (games < 1 || players < 1 || players > MaxPlayers || (mode != "classic" && mode != "professional")
        || (argc == 6 && !totalsOnly))
        return Usage();
    const bool professional = mode == "professional";
    if (professional)
        players = 2;

    TTally total;
    std::array<double, MaxPlayers + 1> scoreSum{}, scoreSquares{};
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

        const THeadlessGame game = PlayHeadlessGame(state, players, professional, std::uint32_t(seed + g - 1));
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
        std::printf("  player %d: mean %.2f, standard deviation %.2f, min %d, max %d\n", p, mean, spread,
                    scoreMin[p], scoreMax[p]);
        allSum += scoreSum[p];
        allSquares += scoreSquares[p];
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
