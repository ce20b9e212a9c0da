#pragma once

#include <QString>

// A category's name as the score sheet prints it (1..12), translated.
QString CategoryName(int Category);
