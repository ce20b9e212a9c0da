#include "app/Languages.h"

#include "game/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

namespace {

// Where qt_add_translations puts the built translations, and where their
// source files are built in beside them.
const QString TranslationFolder = QStringLiteral(":/translations/");
const QString SourceFolder = QStringLiteral(":/translations/sources/");
const QString English = QStringLiteral("en");

// The translation in force; Qt keeps only a pointer to it.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own texts in the same language ("Usage:" in --help), from Debian's
// qt6-translations-l10n when it is installed.
std::unique_ptr<QTranslator>& QtOwnInstalled()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void UseQtOwnTranslation(const QString& Code)
{
    if (QtOwnInstalled())
        QCoreApplication::removeTranslator(QtOwnInstalled().get());
    QtOwnInstalled().reset();
    if (Code.isEmpty())
        return;
    auto next = std::make_unique<QTranslator>();
    if (!next->load(QStringLiteral("qtbase_") + Code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(next.get());
    QtOwnInstalled() = std::move(next);
}

// Numbers are written as the language in force writes them, whatever the
// desktop's own format: "7,0" in German, "7.0" in English.
void UseNumbersOf(const QString& Code)
{
    QLocale::setDefault(Code.isEmpty() ? QLocale(QLocale::English) : QLocale(Code));
}

QString& InForce()
{
    static QString code;
    return code;
}

// "quintor_pt_BR.qm" -> "pt_BR"
QString CodeOf(const QString& FileName)
{
    return QFileInfo(FileName).completeBaseName().section(QLatin1Char('_'), 1);
}

QString InvalidDataType()
{
    return QCoreApplication::translate("Settings", "Invalid data type for '%1'").arg(QLatin1String(LanguageSetting));
}

} // namespace

QStringList BuiltInTranslations()
{
    QStringList codes;
    for (const QString& file : QDir(TranslationFolder).entryList({QStringLiteral("quintor_*.qm")}, QDir::Files, QDir::Name))
        codes << CodeOf(file);
    return codes;
}

QString TranslationLetters(const QString& Code)
{
    QFile file(SourceFolder + QStringLiteral("quintor_%1.ts").arg(Code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString letters;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            letters += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return letters;
}

bool FontShows(const QRawFont& Font, const QString& Letters)
{
    if (!Font.isValid())
        return false;
    for (const QChar letter : Letters) {
        if (letter.isSpace())
            continue;
        if (!Font.supportsCharacter(letter))
            return false;
    }
    return true;
}

QStringList OfferedTranslations()
{
    const QRawFont font = QRawFont::fromFont(GameFont(16));
    QStringList offered;
    for (const QString& code : BuiltInTranslations())
        if (FontShows(font, TranslationLetters(code)))
            offered << code;
    return offered;
}

QString TranslationFor(const QString& Choice, const QStringList& Offered, const QLocale& System)
{
    if (Choice == English)
        return {};
    if (!Choice.isEmpty())
        return Offered.contains(Choice) ? Choice : QString();
    // The desktop's languages in its order of preference ("de-AT", "de",
    // "en-GB"): the first that a translation speaks decides, English too.
    for (QString language : System.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (Offered.contains(language))
            return language;
        const QString alone = language.section(QLatin1Char('_'), 0, 0);
        if (alone == English)
            return {};
        if (Offered.contains(alone))
            return alone;
        // "pt" finds "pt_BR" when that is the one Portuguese there is.
        for (const QString& code : Offered)
            if (code.section(QLatin1Char('_'), 0, 0) == alone)
                return code;
    }
    return {};
}

bool UseTranslation(const QString& Code)
{
    if (Code == InForce()) {
        UseNumbersOf(Code);
        return true;
    }
    auto next = std::make_unique<QTranslator>();
    const bool loaded = !Code.isEmpty() && next->load(TranslationFolder + QStringLiteral("quintor_%1.qm").arg(Code));
    if (Installed())
        QCoreApplication::removeTranslator(Installed().get());
    Installed().reset();
    InForce().clear();
    UseQtOwnTranslation(loaded ? Code : QString());
    UseNumbersOf(loaded ? Code : QString());
    if (!loaded)
        return Code.isEmpty();
    QCoreApplication::installTranslator(next.get());
    Installed() = std::move(next);
    InForce() = Code;
    return true;
}

QString TranslationInForce() { return InForce(); }

TLanguageLoad ReadLanguage(const TStoredValues& Stored, const QStringList& Offered)
{
    TLanguageLoad load;
    const QString name = QLatin1String(LanguageSetting);
    if (!Stored.contains(name))
        return load;
    const QVariant value = Stored.value(name);
    const QString code = value.toString();
    if (value.typeId() != QMetaType::QString || !(code == English || Offered.contains(code)))
        load.Problem = InvalidDataType();
    else
        load.Language = code;
    return load;
}

QVariant LanguageValue(const QString& Language)
{
    return Language.isEmpty() ? QVariant() : QVariant(Language);
}

QString HelpPageFor(const QString& Folder, const QString& Code)
{
    const QString english = QDir(Folder).filePath(QStringLiteral("quintorhelp.html"));
    if (Code.isEmpty())
        return english;
    const QString own = QDir(Folder).filePath(QStringLiteral("quintorhelp_%1.html").arg(Code));
    return QFileInfo(own).isFile() ? own : english;
}
