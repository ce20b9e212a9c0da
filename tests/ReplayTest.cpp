#include "rules/GameState.h"
#include "game/RandomSource.h"
#include "rules/HeadlessGame.h"
#include "rules/StartUpValues.h"
#include "rules/ThrowSimulation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A seed must replay the same game on every platform and with every
// compiler: the random picks, the physics and the computer's choices are
// pinned here by their digests. A change that moves any of them on purpose
// updates the pinned values and says why.

namespace {

// FNV-1a over a stream of whole numbers.
class TDigest {
public:
    void Add(std::int64_t Value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            Hash ^= std::uint64_t(Value >> (8 * byte)) & 0xFF;
            Hash *= 0x100000001B3ull;
        }
    }
    std::uint64_t Value() const { return Hash; }

private:
    std::uint64_t Hash = 0xCBF29CE484222325ull;
};

TEST(Replay, RandomPicksFollowTheWrittenOutMapping)
{
    TRandomSource random;
    random.Seed(1);
    std::vector<int> picks;
    for (int n : {6, 360, 2, 1000, 7, 1 << 30})
        for (int k = 0; k < 3; ++k)
            picks.push_back(random.r(n));
    const std::vector<int> pinned = {2, 5, 4, 335, 0, 46, 0, 1, 0, 236, 92, 396, 1, 2, 2, 719134335, 426025825, 1004527430};
    EXPECT_EQ(picks, pinned);
}

TEST(Replay, PicksStayInRangeForEveryRangeSize)
{
    TRandomSource random;
    random.Seed(99);
    for (int n : {1, 2, 3, 6, 360, 65537, 2147483647}) {
        for (int k = 0; k < 200; ++k) {
            const int pick = random.r(n);
            ASSERT_GE(pick, 0) << n;
            ASSERT_LT(pick, n) << n;
        }
    }
}

TEST(Replay, ASeededThousandThrowsGiveThePinnedDigest)
{
    TGameState state;
    InitStartUpValues(state);
    state.Random.Seed(1);
    TDigest digest;
    for (int t = 0; t < 1000; ++t) {
        const TThrowResult result = RunThrowToRest(state);
        ASSERT_TRUE(result.CameToRest);
        digest.Add(result.Ticks);
        for (int i = 1; i <= DiceCount; ++i)
            digest.Add(result.Values[i]);
    }
    EXPECT_EQ(digest.Value(), 0xb48abd03b0dc656bull) << std::hex << digest.Value();
}

TEST(Replay, ASeededHeadlessGameGivesThePinnedDigest)
{
    TGameState state;
    state.Frame.ClientW = 800;
    state.Frame.ClientH = 600;
    InitStartUpValues(state);
    const THeadlessGame game = PlayHeadlessGame(state, 3, false, 7);
    ASSERT_TRUE(game.Finished);
    TDigest digest;
    digest.Add(game.Ticks);
    for (const THeadlessTurn& turn : game.Turns) {
        digest.Add(turn.Player);
        digest.Add(turn.Category);
        digest.Add(turn.Value);
        digest.Add(turn.Throws);
    }
    for (int p = 1; p <= 3; ++p)
        digest.Add(state.Play.Totals()[p]);
    EXPECT_EQ(digest.Value(), 0xcf6fdc98926a8654ull) << std::hex << digest.Value();
}

// A five-player game whose dice rested, were knocked awake by two of them
// lying too close, and were decided on while they moved: the computer held a
// die still rolling, which then could never rest, and the game stopped for
// good. Games like it end now, and so do a few hundred more of that size.
class FivePlayerGames : public testing::Test {
protected:
    void SetUp() override
    {
        State.Frame.ClientW = 800;
        State.Frame.ClientH = 600;
        InitStartUpValues(State);
    }

    TGameState State;
};

TEST_F(FivePlayerGames, TheSeedThatOnceHungAGameFinishesIt)
{
    const THeadlessGame game = PlayHeadlessGame(State, 5, false, 20253806);
    EXPECT_TRUE(game.Finished);
    EXPECT_EQ(game.Turns.size(), std::size_t(5 * CategoryCount));
}

TEST_F(FivePlayerGames, HundredsInARowAllFinish)
{
    constexpr std::uint32_t FirstSeed = 20253600;
    constexpr int Games = 300;
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + Games; ++seed) {
        const THeadlessGame game = PlayHeadlessGame(State, 5, false, seed);
        ASSERT_TRUE(game.Finished) << "seed " << seed;
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
