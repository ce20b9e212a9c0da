#include "game/PlayerNames.h"

namespace {

// A control character, a line or paragraph separator, or half of a
// surrogate pair without its other half.
bool IsUnfitAt(const QString& Text, qsizetype Index)
{
    const QChar c = Text[Index];
    if (c.isHighSurrogate())
        return Index + 1 >= Text.size() || !Text[Index + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return Index == 0 || !Text[Index - 1].isHighSurrogate();
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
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

TNameEdit KeptOfNameEdit(const QString& Text, qsizetype Cursor, int MaxLength)
{
    Q_ASSERT(Cursor >= 0 && Cursor <= Text.size());
    TNameEdit kept{Text, Cursor};
    const bool cutHalf = Text.size() >= MaxLength && Cursor > 0 && Text[Cursor - 1].isHighSurrogate()
                         && (Cursor == Text.size() || !Text[Cursor].isLowSurrogate());
    if (cutHalf) {
        kept.Text.remove(Cursor - 1, 1);
        --kept.Cursor;
    }
    kept.Text = WithoutControlCharacters(kept.Text);
    return kept;
}
