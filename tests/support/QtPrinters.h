#pragma once

#include <QString>
#include <ostream>

// Failure messages show Qt strings as text rather than as raw bytes.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }
