#include "app/CommandLine.h"
#include "app/Languages.h"
#include "app/SettingsStore.h"
#include "game/Fonts.h"
#include "rules/CategoryNames.h"
#include "rules/MessageText.h"
#include "rules/Refusal.h"
#include "rules/Records.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The placeholders a text fills in, %1 to %99, each once however often used.
QSet<QString> Placeholders(const QString& Text)
{
    static const QRegularExpression marker(QStringLiteral("%L?([1-9][0-9]?)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(Text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

TEST(TranslationFiles, EveryFileIsCompleteAndKeepsThePlaceholdersOfItsTexts)
{
    const QStringList codes = BuiltInTranslations();
    ASSERT_FALSE(codes.isEmpty());
    for (const QString& code : codes) {
        QFile file(QStringLiteral(":/translations/sources/quintor_%1.ts").arg(code));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << code.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                ++messages;
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                const std::string where = code.toStdString() + ": \"" + source.toStdString() + "\"";
                EXPECT_NE(type, QLatin1String("unfinished")) << where;
                EXPECT_FALSE(text.trimmed().isEmpty()) << where;
                EXPECT_EQ(Placeholders(text), Placeholders(source)) << where << " -> \"" << text.toStdString() << "\"";
            }
        }
        EXPECT_FALSE(xml.hasError()) << code.toStdString();
        EXPECT_GT(messages, 0) << code.toStdString();
    }
}

TEST(TranslationFiles, PlaceholdersAreFoundOnceEachWhateverTheirOrder)
{
    EXPECT_EQ(Placeholders("%2 of %1, %1"), (QSet<QString>{"1", "2"}));
    EXPECT_EQ(Placeholders("100 %"), QSet<QString>{});
    EXPECT_NE(Placeholders("Player"), Placeholders("Player %1"));
}

TEST(Languages, TheDesktopsLanguageDecidesUnlessOneIsChosen)
{
    const QStringList offered{"de", "fr", "pl", "pt_BR"};
    struct Case {
        const char* Choice;
        const char* Desktop;
        const char* Expected;
    };
    for (const Case c : {Case{"", "de_DE", "de"}, Case{"", "de_AT", "de"}, Case{"", "pt_BR", "pt_BR"},
                         Case{"", "pt_PT", "pt_BR"}, Case{"", "en_GB", ""}, Case{"", "ja_JP", ""},
                         Case{"", "C", ""}, Case{"en", "de_DE", ""}, Case{"fr", "de_DE", "fr"},
                         Case{"it", "de_DE", ""}}) {
        EXPECT_EQ(TranslationFor(c.Choice, offered, QLocale(c.Desktop)), QString(c.Expected))
            << c.Choice << " on " << c.Desktop;
    }
}

TEST(Languages, ALanguageIsOfferedOnlyWhenTheDisplayFontHasEveryLetter)
{
    const QRawFont lobster = QRawFont::fromFont(QFont(QStringLiteral("Lobster Two")));
    ASSERT_TRUE(lobster.isValid());
    EXPECT_TRUE(FontShows(lobster, QStringLiteral("Zażółć gęślą jaźń. Çà où ñ ü ß ã õ")));
    EXPECT_FALSE(FontShows(lobster, QStringLiteral("Ελληνικά")));
    EXPECT_FALSE(FontShows(lobster, QStringLiteral("Русский")));
    // Each translation offered passes the same check with its own letters.
    const QStringList offered = OfferedTranslations();
    for (const QString& code : BuiltInTranslations())
        EXPECT_EQ(offered.contains(code), FontShows(lobster, TranslationLetters(code))) << code.toStdString();
}

class LanguageSettingTest : public ::testing::Test {
protected:
    TLanguageLoad Read(const QByteArray& Line)
    {
        // A file of its own for each case: Qt keeps what it read of a
        // settings file and may not notice a rewrite within the same moment.
        const QString path = Dir.path() + QStringLiteral("/Quintor%1.ini").arg(++Files);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nTheme1=1\n" + Line + "\n");
        file.close();
        return ReadLanguage(ReadStoredValues(path), {"de", "pl", "pt_BR"});
    }
    QTemporaryDir Dir;
    int Files = 0;
};

TEST_F(LanguageSettingTest, IsReadAndRefusedLikeTheOtherValues)
{
    struct Case {
        const char* Line;
        const char* Language;
        bool Refused;
    };
    for (const Case c : {Case{"", "", false}, Case{"Language=de", "de", false}, Case{"Language=pt_BR", "pt_BR", false},
                         Case{"Language=en", "en", false}, Case{"Language=xx", "", true},
                         Case{"Language=it", "", true}, Case{"Language=5", "", true},
                         Case{"Language=de, pl", "", true}, Case{"Language=@ByteArray(de)", "", true},
                         Case{"Language=", "", true}}) {
        const TLanguageLoad load = Read(c.Line);
        EXPECT_EQ(load.Language, QString(c.Language)) << c.Line;
        EXPECT_EQ(load.Problem, c.Refused ? QStringLiteral("Invalid data type for 'Language'") : QString()) << c.Line;
    }
}

TEST_F(LanguageSettingTest, TheDesktopsLanguageIsStoredAsNothing)
{
    EXPECT_FALSE(LanguageValue(QString()).isValid());
    EXPECT_EQ(LanguageValue("en").toString(), "en");
    EXPECT_EQ(LanguageValue("pt_BR").toString(), "pt_BR");
}

TEST(HelpPage, OpensThePageOfTheLanguageInForceWhenThereIsOne)
{
    QTemporaryDir dir;
    for (const char* name : {"quintorhelp.html", "quintorhelp_de.html"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    EXPECT_EQ(HelpPageFor(dir.path(), "de"), dir.filePath("quintorhelp_de.html"));
    EXPECT_EQ(HelpPageFor(dir.path(), "fr"), dir.filePath("quintorhelp.html"));
    EXPECT_EQ(HelpPageFor(dir.path(), ""), dir.filePath("quintorhelp.html"));
}

TEST(Languages, ATranslationComesAndGoesForEveryText)
{
    for (const QString& code : BuiltInTranslations()) {
        ASSERT_TRUE(UseTranslation(code)) << code.toStdString();
        EXPECT_EQ(TranslationInForce(), code);
    }
    ASSERT_TRUE(UseTranslation(QString()));
    EXPECT_EQ(TranslationInForce(), QString());
    EXPECT_EQ(QCoreApplication::translate("Menu", "Options"), QStringLiteral("Options"));
    EXPECT_FALSE(UseTranslation(QStringLiteral("xx")));
    EXPECT_EQ(TranslationInForce(), QString());
}

// --help is written in the game's language, Qt's own words in it too
// ("Usage:", "Options:") where Debian's translations of Qt are installed.
TEST(Languages, HelpOnTheCommandLineIsWrittenWhollyInTheTranslation)
{
    const QString english = ParseCommandLine({"quintor", "--help"}).Text;
    ASSERT_TRUE(english.contains("Usage:")) << english.toStdString();
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's own translations (qt6-translations-l10n) are not installed";
    ASSERT_TRUE(UseTranslation("de"));
    const QString german = ParseCommandLine({"quintor", "--help"}).Text;
    UseTranslation(QString());
    EXPECT_FALSE(german.contains("Usage:")) << german.toStdString();
    EXPECT_FALSE(german.contains("Options:")) << german.toStdString();
    EXPECT_FALSE(german.contains("Shows the version and exits.")) << german.toStdString();
    EXPECT_EQ(ParseCommandLine({"quintor", "--help"}).Text, english) << "English again once the translation goes";
}

// Every line the game writes over the tray, made from what it says, is
// found in each translation: a message whose source text went astray on its
// way into the table of messages would be written in English.
TEST(Languages, EveryLineOverTheTrayIsWrittenInEachTranslation)
{
    using M = TMessageId;
    std::vector<TMessage> lines{{M::ThrowHint}, {M::RollingHint}, {M::FirstThrowPrompt}, {M::RethrowPrompt},
                                {M::RecordPrompt}, {M::BonusHint}, {M::NotSaved}, {M::AdviceRecord, {catFullHouse, 25}},
                                {M::AdviceKeep, {4, NotKept, 4, 4, NotKept}}};
    for (int reason = 0; reason < RefusalCount; ++reason)
        lines.push_back({M::Refusal, {reason}});
    ASSERT_TRUE(UseTranslation(QString()));
    std::vector<QString> english;
    for (const TMessage& line : lines)
        english.push_back(MessageText(line));
    EXPECT_EQ(english[0], "Click on the screen to throw.");
    EXPECT_EQ(english[8], "Advice: keep the three fours and throw again.");
    for (const QString& code : BuiltInTranslations()) {
        ASSERT_TRUE(UseTranslation(code)) << code.toStdString();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString text = MessageText(lines[i]);
            EXPECT_FALSE(text.isEmpty()) << code.toStdString() << ": " << english[i].toStdString();
            EXPECT_NE(text, english[i]) << code.toStdString() << ": not translated";
        }
    }
    UseTranslation(QString());
}

// A fault in the records names a row as the score sheet does, in every
// language: one table of category names for the whole game.
TEST(Languages, ARecordsFaultNamesTheRowAsTheScoreSheetDoes)
{
    for (const QString& code : BuiltInTranslations()) {
        ASSERT_TRUE(UseTranslation(code)) << code.toStdString();
        for (int category : {catOnes, catStraight, catFiveOfAKind}) {
            TPlayerStats ann;
            ann.Name = QStringLiteral("Ann");
            ann.GamesPlayed = 1;
            ann.RecentTotals = {0};
            ann.CategorySums[category] = 1;   // a sum for a row never recorded
            TRecords records;
            records.Players.push_back(ann);
            EXPECT_TRUE(RecordsFault(records).contains(CategoryName(category)))
                << code.toStdString() << ": " << RecordsFault(records).toStdString();
        }
    }
    UseTranslation(QString());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
