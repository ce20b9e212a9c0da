// Installs the build into a temporary DESTDIR with the prefix a package uses,
// then checks the tree and runs the installed program from it. The program
// finds its data relative to itself, so the tree works where it lies. A
// second install, under a prefix of one user's, keeps the program in bin/.

#include "app/BuildInfo.h"
#include "game/AboutTexts.h"

#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Prefix = "/usr";
const QString UserPrefix = "/home/player/.local";
const QString App = QString::fromLatin1(AppId);
const QStringList IconSizes{"48x48", "64x64", "128x128", "256x256"};
// The languages the help page, the desktop entry and the metadata speak
// besides English.
const QStringList Languages{"de", "es", "fr", "it", "nl", "pl", "pt_BR"};

struct TRun {
    int ExitCode = -1;
    QString Out, Err;
};

// Runs Program with Arguments and a clean environment of our choosing.
TRun RunProgram(const QString& Program, const QStringList& Arguments, const QProcessEnvironment& Environment,
         int TimeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(Environment);
    process.start(Program, Arguments);
    TRun run;
    if (!process.waitForStarted() || !process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("did not finish: ") + process.errorString();
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString ReadText(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of a gzipped file, empty when gzip cannot read it.
QString ReadGzippedText(const QString& Path)
{
    const TRun run = RunProgram("gzip", {"-dc", Path}, QProcessEnvironment::systemEnvironment());
    return run.ExitCode == 0 ? run.Out : QString();
}

// Runs an installed program without a window system and checks that its menu
// shows the start.bmp of DataFolder, tiled from the corner.
void ExpectMenuFromData(const QString& Program, const QString& DataFolder, const QProcessEnvironment& Environment,
                        const QString& Shot)
{
    const TRun run = RunProgram(Program, {"--screenshot", Shot}, Environment);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_FALSE(run.Err.contains("Cannot")) << run.Err.toStdString();
    const QImage menu(Shot);
    ASSERT_EQ(menu.size(), QSize(800, 600));
    const QImage background(DataFolder + "/start.bmp");
    ASSERT_FALSE(background.isNull());
    // Three corners of the first tile: the main menu's centred items never
    // reach the window's left edge, nor the title its top row.
    for (const QPoint at : {QPoint(0, 0), QPoint(background.width() - 1, 0), QPoint(0, background.height() - 1)})
        EXPECT_EQ(menu.pixel(at), background.pixel(at)) << at.x() << "," << at.y();
}

class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Dest = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(Dest->isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", Dest->path());
        Installed = true;
        for (const QString& prefix : {Prefix, UserPrefix}) {
            const TRun install = RunProgram(QUINTOR_CMAKE_COMMAND, {"--install", QUINTOR_BUILD_DIR, "--prefix", prefix}, env);
            InstallLog += install.Out + install.Err;
            Installed = Installed && install.ExitCode == 0;
        }
    }
    static void TearDownTestSuite() { Dest.reset(); }

    void SetUp() override { ASSERT_TRUE(Installed) << InstallLog.toStdString(); }

    // The package's tree, where Debian keeps games in /usr/games.
    static QString Root() { return Dest->path() + Prefix; }
    static QString Program() { return Root() + "/games/quintor"; }
    static QString Doc() { return Root() + "/share/doc/quintor/"; }
    // One user's tree, with the program in bin/ on that user's PATH.
    static QString UserRoot() { return Dest->path() + UserPrefix; }

    // Nothing of the machine's own settings, data or display: the program
    // must make do with the tree it lies in.
    static QProcessEnvironment IsolatedEnvironment(const QTemporaryDir& Home)
    {
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("HOME", Home.path());
        env.insert("XDG_CONFIG_HOME", Home.path() + "/config");
        env.insert("XDG_DATA_HOME", Home.path() + "/data");
        env.insert("XDG_DATA_DIRS", Home.path() + "/nodata");
        env.insert("XDG_RUNTIME_DIR", Home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    static std::unique_ptr<QTemporaryDir> Dest;
    static bool Installed;
    static QString InstallLog;
};

std::unique_ptr<QTemporaryDir> InstallTree::Dest;
bool InstallTree::Installed = false;
QString InstallTree::InstallLog;

// ---- The tree ------------------------------------------------------------

TEST_F(InstallTree, PutsEveryFileWhereTheDesktopLooksForIt)
{
    QStringList expected{"games/quintor",
                         "share/applications/" + App + ".desktop",
                         "share/metainfo/" + App + ".metainfo.xml",
                         "share/man/man6/quintor.6.gz",
                         "share/doc/quintor/copyright",
                         "share/doc/quintor/changelog.gz",
                         "share/icons/hicolor/scalable/apps/" + App + ".svg",
                         "share/quintor/quintorhelp.html"};
    for (const QString& language : Languages)
        expected += "share/quintor/quintorhelp_" + language + ".html";
    for (const QString& size : IconSizes)
        expected += "share/icons/hicolor/" + size + "/apps/" + App + ".png";
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo(Root() + "/" + file).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(Program()).isExecutable());
}

TEST_F(InstallTree, InstallsEveryDataFileOfTheBuildFolder)
{
    const QDir built(QUINTOR_BUILD_DIR "/bin/Data");
    const QStringList files = built.entryList(QDir::Files);
    ASSERT_GT(files.size(), 20);
    for (const QString& file : files) {
        const QFileInfo installed(Root() + "/share/quintor/" + file);
        EXPECT_TRUE(installed.isFile()) << file.toStdString();
        EXPECT_EQ(installed.size(), QFileInfo(built.filePath(file)).size()) << file.toStdString();
    }
}

TEST_F(InstallTree, InstallsTheHelpPagesOfTheBuildFolderBesideTheData)
{
    const QDir built(QUINTOR_BUILD_DIR "/bin");
    const QStringList pages = built.entryList({"quintorhelp*.html"}, QDir::Files, QDir::Name);
    EXPECT_EQ(pages.size(), 1 + Languages.size()) << pages.join(' ').toStdString();
    for (const QString& page : pages)
        EXPECT_EQ(ReadText(Root() + "/share/quintor/" + page), ReadText(built.filePath(page))) << page.toStdString();
}

TEST_F(InstallTree, InstallsOnlyTheGameAmongThePrograms)
{
    // The headless player and the dice statistics are development tools.
    EXPECT_EQ(QDir(Root() + "/games").entryList(QDir::Files), QStringList{"quintor"});
    QStringList top = QDir(Root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(top, QStringList({"games", "share"}));
}

TEST_F(InstallTree, APrefixOfOneUsersKeepsTheProgramInBinAndItFindsItsData)
{
    EXPECT_EQ(QDir(UserRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"bin", "share"}));
    EXPECT_EQ(QDir(UserRoot() + "/bin").entryList(QDir::Files), QStringList{"quintor"});
    // Everything but the program lies as in the package.
    QStringList shared, userShared;
    for (auto [root, files] : {std::pair{Root(), &shared}, std::pair{UserRoot(), &userShared}}) {
        QDirIterator it(root + "/share", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            *files += it.next().mid(root.size());
        files->sort();
    }
    EXPECT_EQ(userShared, shared);

    QTemporaryDir home;
    ExpectMenuFromData(UserRoot() + "/bin/quintor", UserRoot() + "/share/quintor", IsolatedEnvironment(home),
                       home.path() + "/menu.png");
}

TEST_F(InstallTree, IconPicturesHaveTheSizeOfTheirFolder)
{
    for (const QString& size : IconSizes) {
        SCOPED_TRACE(size.toStdString());
        QImageReader reader(Root() + "/share/icons/hicolor/" + size + "/apps/" + App + ".png");
        const QImage icon = reader.read();
        ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
        const int side = size.section('x', 0, 0).toInt();
        EXPECT_EQ(icon.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "transparent around the die";
        EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);
    }
}

TEST_F(InstallTree, ScalableIconIsASquareSvgDrawingOfTheDie)
{
    QFile file(Root() + "/share/icons/hicolor/scalable/apps/" + App + ".svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString viewBox;
    int sides = 0, pips = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"svg") {
            EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
            viewBox = xml.attributes().value("viewBox").toString();
        }
        sides += xml.name() == u"rect";
        pips += xml.name() == u"circle";
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 64 64");
    EXPECT_EQ(sides, 3);
    EXPECT_EQ(pips, 5 + 3 + 2) << "the faces the pictures show";
}

// ---- Desktop entry, metadata, manual page -----------------------------------

TEST_F(InstallTree, DesktopEntryStartsTheInstalledProgramWithItsIcon)
{
    const QString entry = ReadText(Root() + "/share/applications/" + App + ".desktop");
    auto value = [&](const char* Key) {
        const QRegularExpression line(QString("^%1=(.*)$").arg(Key), QRegularExpression::MultilineOption);
        return line.match(entry).captured(1);
    };
    EXPECT_EQ(value("Name"), "Quintor");
    EXPECT_EQ(value("GenericName"), "Dice Game");
    EXPECT_EQ(value("Categories"), "Game;BoardGame;");
    EXPECT_EQ(value("Icon"), App);
    EXPECT_FALSE(value("Comment").isEmpty());
    EXPECT_FALSE(value("Keywords").isEmpty());
    // The Exec line names a program found on PATH in the installed games
    // folder, which Debian's PATH holds.
    const QString exec = value("Exec");
    EXPECT_TRUE(QFileInfo(Root() + "/games/" + exec.section(' ', 0, 0)).isExecutable()) << exec.toStdString();
}

TEST_F(InstallTree, DesktopEntryAndMetainfoSpeakEveryLanguageOfTheHelpPage)
{
    const QString entry = ReadText(Root() + "/share/applications/" + App + ".desktop");
    auto value = [&](const QString& Key) {
        const QRegularExpression line("^" + QRegularExpression::escape(Key) + "=(.*)$", QRegularExpression::MultilineOption);
        return line.match(entry).captured(1);
    };
    // The name is the same in every language; everything else is said in
    // each.
    EXPECT_FALSE(entry.contains(QRegularExpression(R"(^Name\[)", QRegularExpression::MultilineOption)))
        << "Quintor is called Quintor everywhere";
    for (const QString& language : Languages)
        for (const QString key : {"GenericName", "Comment", "Keywords"}) {
            const QString translated = value(key + "[" + language + "]");
            EXPECT_FALSE(translated.isEmpty()) << (key + "[" + language + "]").toStdString();
            EXPECT_NE(translated, value(key)) << (key + "[" + language + "]").toStdString();
        }

    // The metadata: a summary in each language, and the description's
    // paragraph and every item of its list.
    QXmlStreamReader xml(ReadText(Root() + "/share/metainfo/" + App + ".metainfo.xml"));
    QMap<QString, QMap<QString, int>> counts;   // element -> language ("" for English) -> how many
    QMap<QString, QString> summaries;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name != "summary" && name != "p" && name != "li")
            continue;
        const QString language = xml.attributes().value("xml:lang").toString();
        const QString text = xml.readElementText().simplified();
        EXPECT_FALSE(text.isEmpty()) << name.toStdString() << " " << language.toStdString();
        ++counts[name][language];
        if (name == "summary")
            summaries[language] = text;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const QString name : {"summary", "p", "li"}) {
        ASSERT_GT(counts[name][""], 0) << name.toStdString();
        QStringList languages = counts[name].keys();
        languages.removeAll("");
        EXPECT_EQ(languages, Languages) << name.toStdString();
        for (const QString& language : Languages)
            EXPECT_EQ(counts[name][language], counts[name][""]) << name.toStdString() << " " << language.toStdString();
    }
    for (const QString& language : Languages)
        EXPECT_NE(summaries[language], summaries[""]) << language.toStdString();
}

TEST_F(InstallTree, DesktopEntryPassesTheValidator)
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (tools/install-deps.sh installs it)";
    const TRun run = RunProgram(validator, {Root() + "/share/applications/" + App + ".desktop"},
                         QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.ExitCode, 0) << (run.Out + run.Err).toStdString();
    EXPECT_TRUE((run.Out + run.Err).trimmed().isEmpty()) << "hints too: " << (run.Out + run.Err).toStdString();
}

TEST_F(InstallTree, MetainfoPassesTheValidator)
{
    const QString validator = QStandardPaths::findExecutable("appstreamcli");
    if (validator.isEmpty())
        GTEST_SKIP() << "appstreamcli is not installed (tools/install-deps.sh installs it)";
    const TRun run = RunProgram(validator, {"validate", "--no-net", "--pedantic", Root() + "/share/metainfo/" + App + ".metainfo.xml"},
                         QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.ExitCode, 0) << (run.Out + run.Err).toStdString();
}

TEST_F(InstallTree, MetainfoAgreesWithTheProgramAndItsDesktopEntry)
{
    const QString meta = ReadText(Root() + "/share/metainfo/" + App + ".metainfo.xml");
    for (const QString& part : {"<id>" + App + "</id>", "<launchable type=\"desktop-id\">" + App + ".desktop</launchable>",
                                QString("<url type=\"homepage\">%1</url>").arg(AboutWebAddress),
                                QString("<release version=\"%1\"").arg(AppVersion),
                                QString("<update_contact>%1</update_contact>").arg(AboutEmailAddress),
                                QString("<binary>quintor</binary>"), QString("<content_rating"),
                                QString("<metadata_license>CC0-1.0</metadata_license>"),
                                QString("<project_license>GPL-3.0-or-later</project_license>"),
                                QString("<screenshot type=\"default\">")})
        EXPECT_TRUE(meta.contains(part)) << part.toStdString();
}

TEST_F(InstallTree, MetainfoShowsTheScreenshotsKeptWithTheSources)
{
    // Every screenshot has a caption and names, below the home page, a
    // picture of data/screenshots of the size it states; every picture kept
    // there is shown.
    const QString sources = QStringLiteral(QUINTOR_SOURCE_DIR "/data/screenshots/");
    QXmlStreamReader xml(ReadText(Root() + "/share/metainfo/" + App + ".metainfo.xml"));
    QStringList shown;
    int screenshots = 0, captions = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"screenshot") {
            ++screenshots;
        } else if (xml.name() == u"caption") {
            captions += xml.readElementText().trimmed().isEmpty() ? 0 : 1;
        } else if (xml.name() == u"image") {
            const QSize stated(xml.attributes().value("width").toInt(), xml.attributes().value("height").toInt());
            const QString url = xml.readElementText().trimmed();
            EXPECT_TRUE(url.startsWith(QString::fromLatin1(AboutWebAddress) + "/screenshots/")) << url.toStdString();
            const QString name = url.section('/', -1);
            shown << name;
            const QSize size = QImageReader(sources + name).size();
            EXPECT_EQ(size, QSize(800, 600)) << name.toStdString();
            EXPECT_EQ(size, stated) << name.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(captions, screenshots);
    shown.sort();
    const QStringList kept = QDir(sources).entryList({"*.png"}, QDir::Files, QDir::Name);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_EQ(shown.join(' ').toStdString(), kept.join(' ').toStdString());
}

TEST_F(InstallTree, ManualPageIsInSectionSixAndDocumentsEveryOption)
{
    const QString page = ReadGzippedText(Root() + "/share/man/man6/quintor.6.gz");
    EXPECT_TRUE(page.startsWith(".TH QUINTOR 6 ")) << page.left(40).toStdString();
    EXPECT_TRUE(page.contains(QString("Quintor %1").arg(AppVersion)));
    for (const char* option : {"\\-\\-help", "\\-\\-version", "\\-\\-data\\-dir", "\\-\\-screenshot"})
        EXPECT_TRUE(page.contains(option)) << option;

    const QString groff = QStandardPaths::findExecutable("groff");
    if (groff.isEmpty())
        return;   // the text checks above still ran
    QTemporaryDir plain;
    QFile source(plain.filePath("quintor.6"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(page.toUtf8());
    source.close();
    const TRun run = RunProgram(groff, {"-man", "-Tutf8", "-ww", "-z", source.fileName()},
                         QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
}

// ---- The package's documents ------------------------------------------------

// The paragraphs of a Debian control-style file (the copyright), each field's
// value with its continuation lines joined by newlines.
using TParagraph = QMap<QString, QString>;

QList<TParagraph> ReadParagraphs(const QString& Text)
{
    QList<TParagraph> paragraphs(1);
    QString field;
    for (const QString& line : Text.split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs.append(TParagraph());
        } else if (line.startsWith(' ') || line.startsWith('\t')) {
            paragraphs.last()[field] += '\n' + line.mid(1);
        } else {
            field = line.section(':', 0, 0);
            paragraphs.last()[field] = line.section(':', 1).trimmed();
        }
    }
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

TEST_F(InstallTree, CopyrightIsMachineReadableAndPutsTheGameUnderTheGplThreeOrLater)
{
    const QList<TParagraph> paragraphs = ReadParagraphs(ReadText(Doc() + "copyright"));
    ASSERT_GE(paragraphs.size(), 3);
    const TParagraph& header = paragraphs.first();
    EXPECT_EQ(header.value("Format"), "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    EXPECT_EQ(header.value("Upstream-Name"), "Quintor");
    EXPECT_TRUE(header.value("Upstream-Contact").contains(AboutEmailAddress));

    // Every file falls under the first Files paragraph, whose holder and year
    // are those of the About screen.
    QList<TParagraph> files, licences;
    for (const TParagraph& paragraph : paragraphs.mid(1))
        (paragraph.contains("Files") ? files : licences) += paragraph;
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.first().value("Files"), "*");
    EXPECT_EQ(files.first().value("License"), "GPL-3+");
    EXPECT_EQ("Copyright \u00A9 " + files.first().value("Copyright"), QString::fromUtf8(AboutCopyrightLine));

    // Each licence a Files paragraph names has a paragraph of its own with its
    // text, which points at the full text Debian keeps.
    QMap<QString, QString> texts;
    for (const TParagraph& licence : licences)
        texts[licence.value("License").section('\n', 0, 0)] = licence.value("License").section('\n', 1);
    for (const TParagraph& paragraph : files) {
        const QString name = paragraph.value("License");
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(paragraph.value("Copyright").isEmpty());
        EXPECT_TRUE(texts.value(name).contains("/usr/share/common-licenses/" + name.chopped(name.endsWith('+'))))
            << texts.value(name).toStdString();
    }
    const QString gpl = texts.value("GPL-3+").simplified();
    EXPECT_TRUE(gpl.contains("either version 3 of the License, or (at your option) any later version")) << gpl.toStdString();
}

TEST_F(InstallTree, CopyingHoldsTheTextTheCopyrightPointsAt)
{
    const QString system = "/usr/share/common-licenses/GPL-3";
    if (!QFileInfo::exists(system))
        GTEST_SKIP() << system.toStdString() << " is only on Debian systems";
    const QString copying = ReadText(QUINTOR_SOURCE_DIR "/COPYING");
    EXPECT_TRUE(copying.startsWith("                    GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
    EXPECT_EQ(copying, ReadText(system));
}

TEST_F(InstallTree, ChangelogOpensWithAnEntryForThisVersionOnTheDayOfItsRelease)
{
    const QString changelog = ReadGzippedText(Doc() + "changelog.gz");
    const QString newest = changelog.section("\n\n", 0, 1);
    const QRegularExpression heading("^quintor \\((.+)\\) [a-z-]+; urgency=(low|medium|high|emergency|critical)\n");
    const QRegularExpressionMatch head = heading.match(newest);
    ASSERT_TRUE(head.hasMatch()) << newest.toStdString();
    EXPECT_EQ(head.captured(1), AppVersion);
    EXPECT_TRUE(newest.contains("\n  * ")) << "the changes are listed";

    const QRegularExpression trailer("\n\n -- (.+) <(.+)>  (.+)$");
    const QRegularExpressionMatch tail = trailer.match(changelog.section("\n\n", 0, 2).trimmed());
    ASSERT_TRUE(tail.hasMatch()) << changelog.toStdString();
    EXPECT_EQ(tail.captured(2), AboutEmailAddress);
    // The date as Debian writes it, its weekday right, and the day the
    // metadata gives for this version's release.
    const QString date = tail.captured(3);
    const QDateTime released = QDateTime::fromString(date, Qt::RFC2822Date);
    ASSERT_TRUE(released.isValid()) << date.toStdString();
    EXPECT_TRUE(QRegularExpression("^\\w{3}, \\d{2} \\w{3} \\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}$").match(date).hasMatch())
        << date.toStdString();
    EXPECT_EQ(QLocale::c().toString(released.date(), "ddd, dd MMM yyyy"), date.section(' ', 0, 3));
    const QString meta = ReadText(Root() + "/share/metainfo/" + App + ".metainfo.xml");
    EXPECT_TRUE(meta.contains(QString("<release version=\"%1\" date=\"%2\"").arg(AppVersion, released.toString("yyyy-MM-dd"))));
}

TEST_F(InstallTree, GzippedDocumentsAreBestCompressedWithoutNameOrTime)
{
    // Two builds of the same sources must give the same bytes: no file name
    // or time in the header, which gzip -n leaves out.
    for (const QString& file : {Root() + "/share/man/man6/quintor.6.gz", Doc() + "changelog.gz"}) {
        SCOPED_TRACE(file.toStdString());
        QFile gz(file);
        ASSERT_TRUE(gz.open(QIODevice::ReadOnly));
        const QByteArray header = gz.read(10);
        ASSERT_EQ(header.size(), 10);
        EXPECT_EQ(header.left(3), QByteArray("\x1f\x8b\x08")) << "gzip, deflated";
        EXPECT_EQ(header[3] & 0x08, 0) << "no file name";
        EXPECT_EQ(header.mid(4, 4), QByteArray(4, '\0')) << "no time";
        EXPECT_EQ(header[8], 2) << "best compression";
        EXPECT_FALSE(ReadGzippedText(file).isEmpty());
    }
}

// ---- The installed program ----------------------------------------------------

TEST_F(InstallTree, InstalledProgramPrintsItsVersionAndHelpWithoutADisplay)
{
    QTemporaryDir home;
    QProcessEnvironment env = IsolatedEnvironment(home);
    env.remove("QT_QPA_PLATFORM");   // and no DISPLAY either: no window system at all
    const TRun version = RunProgram(Program(), {"--version"}, env);
    EXPECT_EQ(version.ExitCode, 0) << version.Err.toStdString();
    EXPECT_EQ(version.Out, QString("Quintor %1\n").arg(AppVersion));

    const TRun help = RunProgram(Program(), {"--help"}, env);
    EXPECT_EQ(help.ExitCode, 0) << help.Err.toStdString();
    EXPECT_TRUE(help.Out.contains("--data-dir")) << help.Out.toStdString();
    EXPECT_TRUE(help.Err.isEmpty()) << help.Err.toStdString();
}

TEST_F(InstallTree, InstalledProgramRefusesAnUnknownOptionWithTheUsageOnStandardError)
{
    QTemporaryDir home;
    const TRun run = RunProgram(Program(), {"--no-such-option"}, IsolatedEnvironment(home));
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    EXPECT_TRUE(run.Err.contains("no-such-option")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("Usage: quintor")) << run.Err.toStdString();
}

TEST_F(InstallTree, InstalledProgramShowsItsMenuFromTheInstalledData)
{
    QTemporaryDir home;
    ExpectMenuFromData(Program(), Root() + "/share/quintor", IsolatedEnvironment(home), home.path() + "/menu.png");
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/config/Ivel/Quintor.ini"))
        << "a run that only takes a picture writes no settings";
}

TEST_F(InstallTree, AProgramWithoutItsDataNamesTheFoldersItTried)
{
    QTemporaryDir home;
    const QString lonely = home.path() + "/elsewhere/bin/quintor";
    QDir().mkpath(QFileInfo(lonely).path());
    ASSERT_TRUE(QFile::copy(Program(), lonely));
    const TRun run = RunProgram(lonely, {"--screenshot", home.path() + "/menu.png"}, IsolatedEnvironment(home));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("Cannot read picture")) << run.Err.toStdString();
    for (const QString& folder : {home.path() + "/elsewhere/bin/Data/", home.path() + "/elsewhere/share/quintor/",
                                  home.path() + "/data/quintor/", home.path() + "/nodata/quintor/"})
        EXPECT_TRUE(run.Err.contains(folder)) << folder.toStdString() << "\n" << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/menu.png"));
}

TEST_F(InstallTree, DataDirOptionReadsPicturesFromTheFolderGiven)
{
    // The installed data copied elsewhere with another menu background.
    QTemporaryDir home;
    const QString mine = home.path() + "/mine/";
    QDir().mkpath(mine);
    for (const QString& file : QDir(Root() + "/share/quintor").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(Root() + "/share/quintor/" + file, mine + file));
    QImage plain(16, 16, QImage::Format_RGB32);
    plain.fill(qRgb(10, 200, 30));
    QFile::remove(mine + "start.bmp");
    ASSERT_TRUE(plain.save(mine + "start.bmp", "BMP"));

    const QString shot = home.path() + "/menu.png";
    const TRun run = RunProgram(Program(), {"--data-dir", mine, "--screenshot", shot}, IsolatedEnvironment(home));
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(QImage(shot).pixel(0, 0), qRgb(10, 200, 30));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
