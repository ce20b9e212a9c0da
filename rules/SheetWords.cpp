#include "rules/SheetWords.h"

#include "game/Fonts.h"
#include "game/GameConstants.h"
#include "rules/CategoryNames.h"

#include <QCoreApplication>

SheetLettering::TWords SheetWords()
{
    SheetLettering::TWords words;
    for (int category = 1; category <= CategoryCount; ++category)
        words.Labels[category - 1] = CategoryName(category);
    //: The score sheet's last row, the sum of a player's scores; written in the label column
    //: (about 96 pixels at a 21-pixel font), like the category names.
    words.Labels[SheetLettering::Rows - 1] = QCoreApplication::translate("ScoreSheet", "Total");
    //: The score sheet's title in its header bar, 19-pixel font; about 60 pixels of room.
    words.Title = QCoreApplication::translate("ScoreSheet", "Score");
    return words;
}

QFont SheetFace()
{
    QFont face = GameFontPixels(SheetLettering::TitlePixels);
    face.setHintingPreference(QFont::PreferNoHinting);
    return face;
}
