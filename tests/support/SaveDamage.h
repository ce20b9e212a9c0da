#pragma once

#include "game/Vector3.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <random>

// The ways a saved game's file is damaged for the fuzz test: bytes flipped,
// inserted, deleted or cut off; one field given a hostile value (zero, minus
// one, huge numbers, text where a number goes, lists too short or too long,
// a field removed); and damage aimed at the game itself: dice laid into each
// other, clocks far ahead or behind, motion at the check's limit, hostile
// texts, the status lines' messages among them, and files of the first
// format with hostile status texts. Every damage is drawn from the random source alone, so a seed gives
// the same damages on every run.

enum class TDamageKind { Bytes, Field, Game };
constexpr int DamageKindCount = 3;
const char* DamageKindName(TDamageKind Kind);

struct TDamage {
    TDamageKind Kind = TDamageKind::Bytes;
    QByteArray File;
    QString What;   // which byte or field, and what was put there, for the report
};

// One damaged copy of Good, a file EncodeSavedGame wrote.
TDamage DamagedSave(const QByteArray& Good, std::mt19937& Random);

// A value as a report shows it: real numbers written as their 16 digits are
// given in decimals too, long texts are cut, control characters and halves
// of surrogate pairs are written out.
QString ReportedValue(const QJsonValue& Value);
QString ReportedVector(TVector3 V);
