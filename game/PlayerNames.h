#pragma once

#include <QString>

// What a player's name may hold, the same wherever a name is typed, kept or
// shown: any printable text of at most MaxLength UTF-16 code units, emoji
// and other letters beyond the first plane included (as whole surrogate
// pairs), and no control character, which would reach the files and the
// terminal as it is. The line and paragraph separators count as control
// characters here: a name is one line, and the name box shows them as the
// spaces they become.

// True when Name holds no control character, no surrogate without its pair
// and no more than MaxLength code units.
bool IsPlainName(const QString& Name, int MaxLength);

// Name with every control character (a tab, a line break, an escape) and
// every unpaired surrogate turned into a space: what a name box keeps of a
// text typed or pasted into it.
QString WithoutControlCharacters(const QString& Name);

// A name box's text after an edit, and where its cursor stands.
struct TNameEdit {
    QString Text;
    qsizetype Cursor = 0;
};

// What a name box of MaxLength code units keeps of an edit that left Text
// with the cursor at Cursor, just after what was typed, pasted or set. The
// box cuts what does not fit at a code unit, which may leave the first half
// of an emoji before the cursor: that half goes, as its other half went.
// Every other control character or unpaired surrogate becomes a space.
TNameEdit KeptOfNameEdit(const QString& Text, qsizetype Cursor, int MaxLength);
