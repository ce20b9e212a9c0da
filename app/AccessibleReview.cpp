#include "app/AccessibleReview.h"

#include "app/MainForm.h"
#include "scene/ResultsReview.h"

#include <QKeySequence>

QString TAccessibleReviewSwitch::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Name ? ResultsReviewOf(Form().State).Switch : QString();
}

void* TAccessibleReviewSwitch::interface_cast(QAccessible::InterfaceType Type)
{
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void TAccessibleReviewSwitch::doAction(const QString& Name)
{
    if (Name == pressAction() && isValid())
        Form().TurnReviewPage();
}

QStringList TAccessibleReviewSwitch::keyBindingsForAction(const QString& Name) const
{
    if (Name != pressAction())
        return {};
    return {QKeySequence(Qt::Key_C).toString(QKeySequence::NativeText)};
}

QString ReviewPageText(const TGameState& State)
{
    const TResultsReview review = ResultsReviewOf(State);
    QStringList lines;
    if (!review.Winner.isEmpty())
        lines << review.Winner;
    lines << (review.Page == 0 ? QStringList{review.Losses} : review.Costliest);
    return lines.join(QLatin1Char('\n'));
}
