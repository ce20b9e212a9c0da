#pragma once

#include "game/GameConstants.h"
#include "rules/GameInPlay.h"

#include <QString>
#include <array>
#include <vector>

// Who stands where in a game of more than one player, as the tray's
// standings, the line of the last record and the results tell it.

// Names as they are to be written, [1..PlayerCount]: cut to their room by
// whoever draws them.
using TShownNames = std::array<QString, MaxPlayers + 1>;

// The players with the highest total, in playing order, and that total.
struct TLeaders {
    std::vector<int> Players;
    std::int32_t Total = 0;
};
TLeaders LeadersOf(const TGameInPlay& Play);

// What the results say above the table: who won and with what, or who tie;
// of a game ended before its card was full, who led. Empty for a game of
// one player, who had nobody to beat.
QString WinnerLine(const TGameInPlay& Play, const TShownNames& Names);

// Whether the line of the last record stands: from the record until the
// next player's first throw has come to rest, so that it is read while the
// sheet turns to that player and the throw is made (or, of a computer's
// record, while it waits to pass the turn). Only in a game of more than one
// player, where the sheet changes hands.
bool RecordLineShown(const TGameInPlay& Play);
// The line itself: "Ben: Full house 35", and once the turn has passed,
// whose it is now. Empty while it is not shown.
QString RecordLineText(const TGameInPlay& Play, const TShownNames& Names);
