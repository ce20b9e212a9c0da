#pragma once

#include <QString>

// What a player's name may hold, the same wherever a name is typed, kept or
// shown: any printable text of at most MaxLength UTF-16 code units, emoji
// and other letters beyond the first plane included (as whole surrogate
// pairs), and no control character, which would reach the files and the
// terminal as it is.

// True when Name holds no control character, no surrogate without its pair
// and no more than MaxLength code units.
bool IsPlainName(const QString& Name, int MaxLength);

// Name with every control character (a tab, a line break, an escape) and
// every unpaired surrogate turned into a space: what a name box keeps of a
// text typed or pasted into it.
QString WithoutControlCharacters(const QString& Name);
