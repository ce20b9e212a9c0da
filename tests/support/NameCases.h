#pragma once

#include "game/GameConstants.h"

#include <QString>
#include <string>
#include <vector>

// A text of UTF-16 code units as written, lone halves of pairs included.
inline QString Units(const std::u16string& Text) { return QString::fromStdU16String(Text); }

// Every code unit in hex: a failure shows which half of which pair is where.
inline std::string ShownUnits(const QString& Text)
{
    std::string shown;
    for (QChar c : Text)
        shown += QStringLiteral("%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0')).toStdString();
    return shown;
}

struct TNameCase {
    const char* Description;
    QString Name;
};

// Names a player may type that hold surrogate pairs, up to the last two code
// units a name may have: each is kept, saved and continued as typed.
inline std::vector<TNameCase> NamesBeyondTheFirstPlane()
{
    const QString emoji = QStringLiteral("😀");
    return {
        {"an emoji after a name", QStringLiteral("Anna") + emoji},
        {"an emoji in the last two units a name may have", QString(PlayerNameMaxLength - 2, 'W') + emoji},
        {"emoji joined into one picture", QStringLiteral("👩\u200D👩\u200D👧")},
        {"a letter beyond the first plane", QStringLiteral("𠮷野 Zoë")},
    };
}
