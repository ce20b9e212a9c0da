#include "game/PlayerNames.h"

namespace {

// A control character, or half of a surrogate pair without its other half.
bool IsUnfitAt(const QString& Text, qsizetype Index)
{
    const QChar c = Text[Index];
    if (c.isHighSurrogate())
        return Index + 1 >= Text.size() || !Text[Index + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return Index == 0 || !Text[Index - 1].isHighSurrogate();
    return c.category() == QChar::Other_Control;
}

} // namespace

bool IsPlainName(const QString& Name, int MaxLength)
{
    if (Name.size() > MaxLength)
        return false;
    for (qsizetype i = 0; i < Name.size(); ++i)
        if (IsUnfitAt(Name, i))
            return false;
    return true;
}

QString WithoutControlCharacters(const QString& Name)
{
    QString plain = Name;
    for (qsizetype i = 0; i < Name.size(); ++i)
        if (IsUnfitAt(Name, i))
            plain[i] = QLatin1Char(' ');
    return plain;
}
