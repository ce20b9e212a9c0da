#pragma once

#include "game/Message.h"

#include <ostream>

// Failure messages show a line's message by its number and arguments rather
// than as raw bytes.
inline void PrintTo(const TMessage& Message, std::ostream* Out)
{
    *Out << "message " << int(Message.Id) << " (";
    for (int i = 0; i < MessageArgsMax; ++i)
        *Out << (i ? ", " : "") << Message.Args[std::size_t(i)];
    *Out << ')';
}
