#include "rules/Advice.h"

#include "dice/Dice.h"
#include "rules/BestAdvice.h"
#include "rules/GameState.h"
#include "rules/Refusal.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("Advice", Text); }

TAdviceMoment MomentOf(const TGameInPlay& Play)
{
    TAdviceMoment moment;
    moment.Player = Play.CurrentPlayer;
    moment.Rerolled = Play.Rerolled;
    moment.ThirdThrow = Play.ThirdThrow;
    for (int i = 1; i <= DiceCount; ++i)
        moment.Faces[i] = Play.Dice[i]->Value();
    moment.ScoreTable = Play.ScoreTable;
    return moment;
}

// A person's turn with the dice at rest and valued: the moments the
// computer player decides in.
bool DecisionMoment(const TGameInPlay& Play, const TTimers& Timers)
{
    return !Timers.ScrTimer.Enabled && !Play.GameOver && !Play.IsComputer[Play.CurrentPlayer]
           && !Play.ThrowPending && Play.DiceAtRest && Play.ScoresEvaluated;
}

// "A, B and C".
QString ListOf(const QStringList& Items)
{
    if (Items.size() < 2)
        return Items.join(QString());
    return QCoreApplication::translate("Advice", "%1 and %2").arg(Items.mid(0, Items.size() - 1).join(QCoreApplication::translate("Advice", ", ")), Items.last());
}

QString FacesName(int Face, int Count)
{
    static const char* const Plurals[] = {"",
                                          QT_TRANSLATE_NOOP("Advice", "ones"),
                                          QT_TRANSLATE_NOOP("Advice", "twos"),
                                          QT_TRANSLATE_NOOP("Advice", "threes"),
                                          QT_TRANSLATE_NOOP("Advice", "fours"),
                                          QT_TRANSLATE_NOOP("Advice", "fives"),
                                          QT_TRANSLATE_NOOP("Advice", "sixes")};
    static const char* const Counts[] = {"", "", QT_TRANSLATE_NOOP("Advice", "two"),
                                         QT_TRANSLATE_NOOP("Advice", "three"), QT_TRANSLATE_NOOP("Advice", "four")};
    return QCoreApplication::translate("Advice", "the %1 %2").arg(Tr(Counts[Count]), Tr(Plurals[Face]));
}

} // namespace

TMessage AdviceLine(const TGameInPlay& Play, const TComputerDecision& Decision)
{
    if (Decision.Kind == TComputerDecision::TKind::Record)
        return {TMessageId::AdviceRecord, {Decision.Category, Decision.Score}};
    TMessage keep{TMessageId::AdviceKeep};
    for (int i = 1; i <= DiceCount; ++i)
        keep.Args[std::size_t(i - 1)] = Decision.Hold[i] ? Play.Dice[i]->Value() : NotKept;
    return keep;
}

// Equal dice by their number ("the three fours", "the two twos and the two
// fives"); any other set by its faces in order ("the 2-3-4-5").
QString KeptDiceText(const std::array<std::int32_t, MessageArgsMax>& Kept)
{
    std::array<int, 7> count{};
    std::vector<int> faces;
    for (const int face : Kept) {
        if (face != NotKept) {
            ++count[face];
            faces.push_back(face);
        }
    }
    std::sort(faces.begin(), faces.end());
    const bool allInGroups = std::none_of(faces.begin(), faces.end(), [&](int F) { return count[F] == 1; });
    QStringList items;
    if (allInGroups) {
        for (int face = 1; face <= 6; ++face)
            if (count[face] >= 2)
                items << FacesName(face, count[face]);
        return ListOf(items);
    }
    for (int face : faces)
        items << QString::number(face);
    return QCoreApplication::translate("Advice", "the %1").arg(items.join(QLatin1Char('-')));
}

QString AdviceText(const TMessage& Line)
{
    if (Line.Id == TMessageId::AdviceBest || Line.Id == TMessageId::AdviceBestLead)
        return BestAdviceText(Line);
    if (Line.Id == TMessageId::AdviceRecord)
        return QCoreApplication::translate("Advice", "Advice: record %1 for %2.").arg(CategoryName(Line.Args[0])).arg(Line.Args[1]);
    return QCoreApplication::translate("Advice", "Advice: keep %1 and throw again.").arg(KeptDiceText(Line.Args));
}

void AskForAdvice(TGameState& State)
{
    const TGameInPlay& play = State.Play;
    if (State.Timers.ScrTimer.Enabled || play.GameOver)
        return;   // no turn to advise on, and nothing a refusal could explain
    if (play.IsComputer[play.CurrentPlayer]) {
        Refuse(State.Input, TRefusal::ComputerTurn, State.Host->TickCount());
        return;
    }
    if (play.ThrowPending) {
        Refuse(State.Input, TRefusal::ThrowFirstAdvice, State.Host->TickCount());
        return;
    }
    if (!play.DiceAtRest || !play.ScoresEvaluated) {
        Refuse(State.Input, TRefusal::DiceRolling, State.Host->TickCount());
        return;
    }
    // The answer replaces whatever the corner said about an earlier key.
    State.Input.Refusal = {};
    // Asking again about the same dice gets the same answer: one request.
    if (AdviceStands(State.Advice, play, State.Timers))
        return;
    State.Advice = AdviceFor(play, SolverTables());
    ++State.Play.AdviceCount;
}

TAdviceShown AdviceFor(const TGameInPlay& Play, const TSolverTables* Tables)
{
    if (Tables) {
        const std::vector<TSolverChoice> ranked = RankedChoices(*Tables, Play);
        if (!ranked.empty())
            return {BestAdviceLine(Play, ranked), DecisionOf(ranked.front(), Play), MomentOf(Play)};
    }
    // The tables are still being built: the computer player's rules of
    // thumb answer meanwhile.
    const TComputerDecision decision = DecideFor(Play);
    return {AdviceLine(Play, decision), decision, MomentOf(Play)};
}

bool AdviceStands(const TAdviceShown& Advice, const TGameInPlay& Play, const TTimers& Timers)
{
    return Advice.Shown() && DecisionMoment(Play, Timers) && MomentOf(Play) == Advice.For;
}

void ExpireAdvice(TAdviceShown& Advice, const TGameInPlay& Play, const TTimers& Timers)
{
    if (Advice.Shown() && !AdviceStands(Advice, Play, Timers))
        DropAdvice(Advice);
}

void DropAdvice(TAdviceShown& Advice) { Advice = {}; }

int AdvisedRow(const TAdviceShown& Advice, const TGameInPlay& Play, const TTimers& Timers)
{
    if (!AdviceStands(Advice, Play, Timers) || Advice.Decision.Kind != TComputerDecision::TKind::Record)
        return 0;
    return Advice.Decision.Category;
}

TMessage TopRightLine(const TInput& Input, const TAdviceShown& Advice)
{
    if (Input.Refusal.Says())
        return Input.Refusal;
    return Advice.Line;
}
