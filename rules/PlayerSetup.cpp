/*
 * Each change is made on a copy that is handed back, so the set-up passed in stays as it was. The
 * players taking part are held as one number, HighestPlayerDown, which keeps their row free of
 * gaps, while the computer and expert boxes are flags of their own for each player.
 */
#include "rules/PlayerSetup.h"

#include <algorithm>

TGameSetup SetupAfterClick(const TGameSetup& Setup, TSetupBox Box, int Player)
{
    Q_ASSERT(Player >= 1 && Player <= MaxPlayers);
    TGameSetup next = Setup;
    if (Box == TSetupBox::Computer) {
        next.AutoDown[Player] = !Setup.AutoDown[Player];
        return next;
    }
    if (Box == TSetupBox::Expert) {
        // A box that is not on the screen takes no click.
        if (ExpertBoxShown(Setup, Player))
            next.ExpertDown[Player] = !Setup.ExpertDown[Player];
        return next;
    }
    const int lowest = Setup.Professional ? 2 : 1;   // the players who cannot leave
    if (Player <= lowest)
        return next;
    // With players 1 to 4 down, a click on 3 gives 2, so 4 leaves too. A click on 5 while 3 is the
    // highest matches neither case and changes nothing.
    if (PlayerBoxDown(Setup, Player))
        next.HighestPlayerDown = Player - 1;
    else if (Player == Setup.HighestPlayerDown + 1)
        next.HighestPlayerDown = Player;
    return next;
}

TGameSetup SetupForScreen(const TGameSetup& Setup, TMenuScreen Screen)
{
    TGameSetup next = Setup;
    if (Screen == msClassicSetup) {
        next.Professional = false;
    } else if (Screen == msProfessionalSetup) {
        next.Professional = true;
        next.HighestPlayerDown = std::max(Setup.HighestPlayerDown, 2);
    }
    return next;
}

bool PlayerBoxDown(const TGameSetup& Setup, int Player) { return Player <= Setup.HighestPlayerDown; }

bool ExpertBoxShown(const TGameSetup& Setup, int Player) { return Setup.AutoDown[Player]; }

bool PlaysAsExpert(const TGameSetup& Setup, int Player) { return Setup.AutoDown[Player] && Setup.ExpertDown[Player]; }
