#include "rules/CategoryNames.h"

#include "game/GameConstants.h"

#include <QCoreApplication>

QString CategoryName(int Category)
{
    static const char* const Names[CategoryCount + 1] = {"",
                                                         QT_TRANSLATE_NOOP("Category", "Ones"),
                                                         QT_TRANSLATE_NOOP("Category", "Twos"),
                                                         QT_TRANSLATE_NOOP("Category", "Threes"),
                                                         QT_TRANSLATE_NOOP("Category", "Fours"),
                                                         QT_TRANSLATE_NOOP("Category", "Fives"),
                                                         QT_TRANSLATE_NOOP("Category", "Sixes"),
                                                         QT_TRANSLATE_NOOP("Category", "Straight"),
                                                         QT_TRANSLATE_NOOP("Category", "Three of a kind"),
                                                         QT_TRANSLATE_NOOP("Category", "Four of a kind"),
                                                         QT_TRANSLATE_NOOP("Category", "Full house"),
                                                         QT_TRANSLATE_NOOP("Category", "Bonus"),
                                                         QT_TRANSLATE_NOOP("Category", "Five of a kind")};
    Q_ASSERT(Category >= 1 && Category <= CategoryCount);
    return QCoreApplication::translate("Category", Names[Category]);
}
