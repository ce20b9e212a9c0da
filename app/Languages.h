#pragma once

#include "app/StoredValues.h"

#include <QLocale>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QVariant>

// The languages Quintor speaks: English, the language its texts are written
// in, and the translations built into the program (translations/*.ts, made
// into :/translations/quintor_<code>.qm).
//
// The choice is kept with the other settings as "Language", a text: missing
// for the desktop's own language, "en" for English, else the code of a
// translation ("de", "pt_BR").

inline constexpr const char* LanguageSetting = "Language";

// The codes of the translations built in, in alphabetical order.
QStringList BuiltInTranslations();

// Every letter the translation Code writes, taken from its source file.
QString TranslationLetters(const QString& Code);

// Whether Font has a glyph for every letter of Letters; spaces and line
// breaks need none.
bool FontShows(const QRawFont& Font, const QString& Letters);

// The translations whose letters the game's display font can show: only
// those are offered.
QStringList OfferedTranslations();

// The translation in force for Choice (a value of "Language"): Choice when
// it is offered; none (English) for "en"; for the desktop's language, the
// first of System's languages that a translation is offered for, by its
// full code or by its language alone, else none. None is an empty code.
QString TranslationFor(const QString& Choice, const QStringList& Offered, const QLocale& System = QLocale::system());

// Puts the translation Code in force for every text drawn or shown from now
// on, in place of the one before; an empty code is English. Its way of
// writing numbers comes with it, as the default QLocale. False when the
// translation cannot be loaded, which leaves English in force.
bool UseTranslation(const QString& Code);
// The code of the translation in force, empty for English.
QString TranslationInForce();

struct TLanguageLoad {
    QString Language;   // as Options.Language holds it
    // A stored value of the wrong kind or a language not offered; the
    // desktop's language is used then.
    QString Problem;
};
// The language Stored (what the settings file held when it was read)
// chooses. A missing value is the desktop's language, and no problem.
TLanguageLoad ReadLanguage(const TStoredValues& Stored, const QStringList& Offered);
// The value stored for Language: null for the desktop's, which is not stored.
QVariant LanguageValue(const QString& Language);

// The help page in Folder for the translation Code: its own page
// (quintorhelp_<code>.html) when the folder holds one, else the English.
QString HelpPageFor(const QString& Folder, const QString& Code);
