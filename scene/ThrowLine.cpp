#include "scene/ThrowLine.h"

#include "game/DrawnReach.h"
#include "game/TrayGeometry.h"
#include "scene/ControlLayout.h"
#include "scene/HaloText.h"

#include <QCoreApplication>

QString ThrowLineText(const TThrowStage& Stage)
{
    if (Stage.Extra)
        //: Beside the End Game button, 21-pixel font: the dice show the player's once-per-game third throw.
        //: At most about 620 pixels wide, with "Throw %1 of %2 · extra throw left".
        return QCoreApplication::translate("Game", "Extra throw");
    if (Stage.ExtraLeft)
        //: Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a
        //: turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.
        return QCoreApplication::translate("Game", "Throw %1 of %2 · extra throw left").arg(Stage.Throw).arg(ThrowsInATurn);
    //: Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2);
    //: the player's extra throw is used up. At most about 620 pixels wide.
    return QCoreApplication::translate("Game", "Throw %1 of %2").arg(Stage.Throw).arg(ThrowsInATurn);
}

namespace {

constexpr QRect EndGameButton(int ClientH)
{
    return QRect(QPoint(Layout::EndGameLeft, ClientH - Layout::EndGameAboveBottom), Layout::RollAgain.size());
}

} // namespace

QPoint ThrowLinePlace(int ClientH)
{
    const QRect button = EndGameButton(ClientH);
    return QPoint(button.right() + 1 + LineHeight, button.top() + (button.height() - LineHeight) / 2);
}

QRect ThrowLineBand(int ClientW, int ClientH)
{
    // The font's cell is a little taller than a line (its descent reaches
    // below it), and the ring and the smoothed edges reach past that.
    const int reach = DrawnReach + TextHaloReach;
    return QRect(0, ThrowLinePlace(ClientH).y() - reach, ClientW, LineHeight * 3 / 2 + 2 * reach);
}
