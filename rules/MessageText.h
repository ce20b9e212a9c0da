#pragma once

#include "game/Message.h"

#include <QString>

// The text of Message in the language in force; empty for no line. It is
// made anew for every frame, so that a line follows the language whenever
// that changes.
QString MessageText(const TMessage& Message);

// How many numbers message Id is told with: Args[0] to Args[count - 1].
int MessageArgCount(TMessageId Id);
// Whether Message's numbers are ones its text can be told with, and the
// numbers past its count are 0: a message read from a file, whose numbers
// could be anything, is made into text only when they are.
bool MessageArgsFit(const TMessage& Message);
