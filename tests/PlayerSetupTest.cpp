/*
 * Checks how a game's set-up answers a click on one of its boxes and the choice of a screen. Each
 * test builds a set-up, hands it to SetupAfterClick or SetupForScreen, and compares the set-up
 * returned with the one before. Seats count from 1, so the first element of each array belongs to
 * no seat. HighestPlayerDown alone tells who plays, which makes the players one unbroken row,
 * while the computer and expert marks are kept for each seat whether it plays or not.
 */
#include "rules/PlayerSetup.h"

#include <gtest/gtest.h>

namespace {

// Players is taken as it is, even a professional game with one player, which some tests start
// from. Seats that do not play get a name too, so that a name lost or moved there shows in the
// comparisons.
TGameSetup SetupOf(bool Professional, int Players, std::array<bool, MaxPlayers + 1> Computers = {})
{
    TGameSetup setup;
    setup.Professional = Professional;
    setup.HighestPlayerDown = Players;
    setup.AutoDown = Computers;
    for (int p = 1; p <= MaxPlayers; ++p)
        setup.Names[p] = QString("Name %1").arg(p);
    return setup;
}

TEST(PlayerSetup, AClickOnAPlayersBoxKeepsThePlayersOneRowFromPlayerOne)
{
    struct Case {
        const char* What;
        bool Professional;
        int Before;
        int Clicked;
        int After;
    };
    // A click just after the row adds that player, and one further on changes nothing. A click
    // inside the row cuts it before the player clicked: with 5 playing, a click on 3 leaves 2.
    // Player 1 cannot leave, nor can player 2 when a professional game has two.
    const Case cases[] = {
        {"player 1 always plays", false, 1, 1, 1},
        {"player 1 stays while others play", false, 3, 1, 3},
        {"the next player comes in", false, 1, 2, 2},
        {"the next player after several comes in", false, 3, 4, 4},
        {"the fifth comes in after the fourth", false, 4, 5, 5},
        {"a player cannot come in after a gap", false, 1, 3, 1},
        {"nor further after one", false, 2, 5, 2},
        {"the last player leaves alone", false, 5, 5, 4},
        {"a player who leaves takes everyone after along", false, 5, 3, 2},
        {"player 2 leaving leaves player 1 alone", false, 4, 2, 1},
        {"a professional game keeps player 2", true, 2, 2, 2},
        {"and player 1", true, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Computer marks on seats 1 and 3 show that a seat keeps its mark when its player leaves.
        const TGameSetup before = SetupOf(c.Professional, c.Before, {false, true, false, true, false, false});
        const TGameSetup after = SetupAfterClick(before, TSetupBox::Player, c.Clicked);
        EXPECT_EQ(after.HighestPlayerDown, c.After);
        for (int p = 1; p <= MaxPlayers; ++p)
            EXPECT_EQ(PlayerBoxDown(after, p), p <= c.After) << "box " << p;
        // Nothing else of the set-up moves.
        TGameSetup rest = after;
        // With the one field that may change put back, the whole set-up must equal the one before.
        rest.HighestPlayerDown = before.HighestPlayerDown;
        EXPECT_EQ(rest, before);
    }
}

TEST(PlayerSetup, AComputerBoxTurnsOnAndOffAloneWhetherOrNotItsPlayerPlays)
{
    for (bool professional : {false, true})
        for (int players = 1; players <= MaxPlayers; ++players)
            for (int clicked = 1; clicked <= MaxPlayers; ++clicked) {
                SCOPED_TRACE(testing::Message() << "professional " << professional << ", players " << players
                                                << ", box " << clicked);
                // Seats 2 and 5 start as computers, so the clicks turn boxes off as well as on,
                // also beyond the last player.
                const TGameSetup before = SetupOf(professional, players, {false, false, true, false, false, true});
                const TGameSetup after = SetupAfterClick(before, TSetupBox::Computer, clicked);
                for (int p = 1; p <= MaxPlayers; ++p)
                    EXPECT_EQ(after.AutoDown[p], p == clicked ? !before.AutoDown[p] : before.AutoDown[p]) << p;
                EXPECT_EQ(after.HighestPlayerDown, before.HighestPlayerDown);
                EXPECT_EQ(after.Professional, before.Professional);
                EXPECT_EQ(after.Names, before.Names);
                // Comparing whole set-ups here also covers what the lines above do not name, such
                // as the expert marks.
                EXPECT_EQ(SetupAfterClick(after, TSetupBox::Computer, clicked), before) << "a second click undoes it";
            }
}

// An expert box is there beside a computer box that is down, and only then
// takes a click; it keeps its state while the computer box is up, but a seat
// plays as the expert only while both are down.
TEST(PlayerSetup, AnExpertBoxTurnsOnlyBesideAComputerBoxThatIsDown)
{
    struct Case {
        const char* What;
        bool Computer;
        bool ExpertBefore;
        bool ExpertAfter;
    };
    const Case cases[] = {
        {"a computer seat becomes the expert", true, false, true},
        {"and back again", true, true, false},
        {"a person's seat has no box to click", false, false, false},
        {"and keeps a choice made while the computer played", false, true, true},
    };
    for (const Case& c : cases)
        for (int clicked = 1; clicked <= MaxPlayers; ++clicked) {
            SCOPED_TRACE(testing::Message() << c.What << ", box " << clicked);
            TGameSetup before = SetupOf(false, MaxPlayers, {false, true, false, false, false, true});
            before.AutoDown[clicked] = c.Computer;
            // The other seats hold a mix of computer and expert marks, so a click that reached the
            // wrong seat would show.
            before.ExpertDown = {false, false, true, false, true, false};
            before.ExpertDown[clicked] = c.ExpertBefore;
            EXPECT_EQ(ExpertBoxShown(before, clicked), c.Computer);
            const TGameSetup after = SetupAfterClick(before, TSetupBox::Expert, clicked);
            EXPECT_EQ(after.ExpertDown[clicked], c.ExpertAfter);
            // In the last row the expert mark is down but the computer mark is not, so the seat
            // does not play as the expert.
            EXPECT_EQ(PlaysAsExpert(after, clicked), c.Computer && c.ExpertAfter);
            // Nothing else of the set-up moves.
            TGameSetup rest = after;
            // Only the clicked seat's mark is put back, so a change to another seat's expert mark
            // still fails the comparison.
            rest.ExpertDown[clicked] = before.ExpertDown[clicked];
            EXPECT_EQ(rest, before);
        }
    // The computer box leaves the expert's choice as it was.
    TGameSetup expert = SetupOf(false, 2, {false, false, true, false, false, false});
    expert.ExpertDown[2] = true;
    // Seat 2 goes from expert to person and back. The first click hides its expert box but leaves
    // the mark down, so the second makes it the expert again without a click on the expert box.
    const TGameSetup person = SetupAfterClick(expert, TSetupBox::Computer, 2);
    EXPECT_TRUE(person.ExpertDown[2]);
    EXPECT_FALSE(PlaysAsExpert(person, 2) || ExpertBoxShown(person, 2));
    EXPECT_TRUE(PlaysAsExpert(SetupAfterClick(person, TSetupBox::Computer, 2), 2));
}

TEST(PlayerSetup, ASetUpScreenChoosesTheKindAndTheProfessionalOneBringsPlayerTwoIn)
{
    struct Case {
        const char* What;
        bool Professional;
        int Players;
        TMenuScreen Screen;
        bool ProfessionalAfter;
        int PlayersAfter;
    };
    // The professional screen raises the row to at least two players and never shortens it: 1
    // becomes 2, 4 stays 4. The classic screen only changes the kind, so a player 2 brought in
    // stays. Other screens leave even a professional game with one player as it is.
    const Case cases[] = {
        {"the classic screen, alone", false, 1, msClassicSetup, false, 1},
        {"the classic screen after the professional one", true, 2, msClassicSetup, false, 2},
        {"the classic screen keeps everyone", true, 4, msClassicSetup, false, 4},
        {"the professional screen brings player 2 in", false, 1, msProfessionalSetup, true, 2},
        {"and keeps the classic game's rows behind it", false, 4, msProfessionalSetup, true, 4},
        {"the main menu changes nothing", true, 1, msMain, true, 1},
        {"nor do the options", false, 3, msOptions, false, 3},
        {"nor the records", true, 5, msRecords, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TGameSetup before = SetupOf(c.Professional, c.Players, {false, true, false, false, true, false});
        const TGameSetup after = SetupForScreen(before, c.Screen);
        EXPECT_EQ(after.Professional, c.ProfessionalAfter);
        EXPECT_EQ(after.HighestPlayerDown, c.PlayersAfter);
        EXPECT_EQ(after.AutoDown, before.AutoDown);
        EXPECT_EQ(after.Names, before.Names);
    }
}

} // namespace

// No QApplication is needed, as the rules take and return set-ups as values.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
