#include "app/AccessibleTexts.h"

#include <QCoreApplication>
#include <QStringList>

QString FaceWord(int Value)
{
    switch (Value) {
    //: A die's face as a screen reader says it ("Die 2: five").
    case 1: return QCoreApplication::translate("Accessible", "one");
    case 2: return QCoreApplication::translate("Accessible", "two");
    case 3: return QCoreApplication::translate("Accessible", "three");
    case 4: return QCoreApplication::translate("Accessible", "four");
    case 5: return QCoreApplication::translate("Accessible", "five");
    case 6: return QCoreApplication::translate("Accessible", "six");
    default: return QString::number(Value);
    }
}

QString DieName(int Number, int Value, TDieShown Shown)
{
    QString face;
    switch (Shown) {
    //: Said of a die before the turn's throw, in place of its face.
    case TDieShown::NotThrown: face = QCoreApplication::translate("Accessible", "not thrown"); break;
    //: Said of a die while the dice fly, in place of its face.
    case TDieShown::Rolling: face = QCoreApplication::translate("Accessible", "rolling"); break;
    case TDieShown::Face: face = FaceWord(Value); break;
    }
    //: A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face ("five"), "rolling" or "not thrown".
    return QCoreApplication::translate("Accessible", "Die %1: %2").arg(Number).arg(face);
}

QString NameBoxName(int Row)
{
    //: The box a player's name is typed in, as a screen reader names it; %1 the player's number.
    return QCoreApplication::translate("Accessible", "Player %1 name").arg(Row);
}

QString ComputerSwitchName(int Row)
{
    //: The set-up's check box that lets the computer play for a player, as a screen reader names it; %1 the player's number.
    return QCoreApplication::translate("Accessible", "Computer plays Player %1").arg(Row);
}

QString ExpertSwitchName(int Row)
{
    //: The set-up's check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player's number.
    return QCoreApplication::translate("Accessible", "Expert plays Player %1").arg(Row);
}

QString CardName(bool Results)
{
    //: The score card as a table a screen reader reads: in play, and once the game has ended.
    return Results ? QCoreApplication::translate("Accessible", "Results") : QCoreApplication::translate("Accessible", "Score card");
}

QString PreviewText(int Score)
{
    //: A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.
    return QCoreApplication::translate("Accessible", "%1 if recorded now").arg(Score);
}

QString TrayName()
{
    //: The tray the dice are thrown into, as a screen reader names it.
    return QCoreApplication::translate("Accessible", "Dice tray");
}

QString ThrowActionName()
{
    //: The tray's action for a screen reader: throws the dice, as a click in the tray does.
    return QCoreApplication::translate("Accessible", "Throw");
}

QString RecordActionName()
{
    //: A free row's action for a screen reader: records the dice in it, as a click on the row does.
    return QCoreApplication::translate("Accessible", "Record");
}

QString TurnText(const QString& Player, const QString& Kind)
{
    //: Whose turn it is, as a screen reader says it: %1 the player's name, %2 "Human" or "Computer" as written under it.
    return QCoreApplication::translate("Accessible", "%1's turn (%2)").arg(Player, Kind);
}

QString StandingsText(const TStandingsLook& Standings)
{
    if (!Standings.Shown())
        return {};
    QStringList players;
    for (int p = 1; p <= Standings.Count; ++p)
        players << (p == Standings.Current
                        //: The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.
                        ? QCoreApplication::translate("Accessible", "%1 %2, playing")
                        //: The standings as a screen reader reads them: %1 a player's name, %2 their total.
                        : QCoreApplication::translate("Accessible", "%1 %2"))
                       .arg(Standings.Names[std::size_t(p)], QString::number(Standings.Totals[std::size_t(p)]));
    //: The standings as a screen reader reads them: %1 every player with their total, "Anna 20; Ben 28, playing; Carl 0".
    return QCoreApplication::translate("Accessible", "Standings: %1").arg(players.join(QStringLiteral("; ")));
}
