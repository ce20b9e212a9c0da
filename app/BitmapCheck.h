#pragma once

#include <QString>

class QIODevice;

// Qt's bitmap reader accepts a file that ends before its pixels do and hands
// back a picture partly made of uninitialised memory. This check compares
// the pixel bytes a Windows bitmap's header announces with the bytes the
// file holds.
//
// Empty when File (open for reading) holds every byte its header announces,
// or is no bitmap at all (the reader then says what is wrong); otherwise the
// reason.
QString BitmapProblem(QIODevice& File);
