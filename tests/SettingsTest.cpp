/*
 * Checks that the settings of a game survive in an INI file: what a save writes, what a load gives
 * back, and what a load does with values that are missing, damaged or out of range. A test puts a
 * set of values into the fixture's State and Names, saves them through QSettings, may edit the
 * file's text, then loads it and compares all the values at once. State and Names are shared by
 * both directions: a save takes what they hold at that moment, and LoadFrom overwrites them before
 * it reads, so a comparison belongs right after its load. Files are read again under fresh names,
 * because QSettings remembers the files it has already parsed. The theme's pictures are real files
 * in a temporary folder, so a load can also fail on them.
 */
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "support/TestState.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <random>

namespace {

// What the settings store of a game's state and the texts of its name boxes.
TSettingValues ValuesOf(const TGameState& State, const TNameTexts& Names)
{
    // Of the theme only the choice is stored; its pictures and colours come from the data folder
    // when a load picks the theme.
    return SettingValues(State.Theme.ClassicTheme, State.Options, State.View, Names);
}

// Every picture either theme reads, as tiny bitmaps.
const char* const ThemePictures[] = {
    "back0.bmp", "back1.bmp", "11.bmp", "12.bmp", "13.bmp", "14.bmp", "15.bmp", "16.bmp",
    "21.bmp", "22.bmp", "23.bmp", "24.bmp", "25.bmp", "26.bmp", "score1.bmp", "score2.bmp",
    "border1.bmp", "border2.bmp", "stone.bmp"};

// What LoadSettings gives; compared whole so that a case also proves that
// the other values were left alone.
struct TLoaded {
    // A new field here has to be added to ExpectSame, Apply and Loaded as well, or the comparisons
    // pass without looking at it. The computer's pace is not among the fields; the test about it
    // checks State.Options.ComputerSpeed directly.
    bool ClassicTheme = false, SoundOn = false, MusicOn = false, DrawShadows = false;
    double Azimuth = 0, Elevation = 0, Scale = 0;
    int ScoreX = 0, ScoreY = 0;
    // Indexed by player number from 1 to MaxPlayers; entry 0 belongs to no player and is not
    // compared.
    TNameTexts Names;
};

// Doubles compared by their bits: the file must give back exactly what was stored.
bool SameBits(double A, double B) { return std::bit_cast<quint64>(A) == std::bit_cast<quint64>(B); }

// Uses EXPECT throughout, so one failing run lists each value that differs instead of stopping at
// the first.
void ExpectSame(const TLoaded& Expected, const TLoaded& Actual)
{
    EXPECT_EQ(Expected.ClassicTheme, Actual.ClassicTheme);
    EXPECT_EQ(Expected.SoundOn, Actual.SoundOn);
    EXPECT_EQ(Expected.MusicOn, Actual.MusicOn);
    EXPECT_EQ(Expected.DrawShadows, Actual.DrawShadows);
    // The message prints about six digits, so two doubles that differ only in their last bits can
    // look the same there and still fail.
    EXPECT_TRUE(SameBits(Expected.Azimuth, Actual.Azimuth)) << Expected.Azimuth << " vs " << Actual.Azimuth;
    EXPECT_TRUE(SameBits(Expected.Elevation, Actual.Elevation)) << Expected.Elevation << " vs " << Actual.Elevation;
    EXPECT_TRUE(SameBits(Expected.Scale, Actual.Scale)) << Expected.Scale << " vs " << Actual.Scale;
    EXPECT_EQ(Expected.ScoreX, Actual.ScoreX);
    EXPECT_EQ(Expected.ScoreY, Actual.ScoreY);
    for (int player = 1; player <= MaxPlayers; ++player)
        EXPECT_EQ(Expected.Names[player], Actual.Names[player]) << "Player" << player;
}

// The names are a parameter because a first run has no default of its own for them: whatever the
// boxes held before the load stays.
TLoaded FirstRunValues(const TNameTexts& Names)
{
    TLoaded values;
    values.ClassicTheme = true;
    values.SoundOn = values.MusicOn = values.DrawShadows = true;
    values.Azimuth = Defaults::Azimuth;
    values.Elevation = Defaults::Elevation;
    values.Scale = Defaults::Scale;
    values.ScoreX = Defaults::ScoreX;
    values.ScoreY = Defaults::ScoreY;
    values.Names = Names;
    return values;
}

// Far from every first-run value, so that a fallback to a default shows.
TLoaded ChangedValues()
{
    TLoaded values;
    values.ClassicTheme = false;
    values.SoundOn = false;
    values.MusicOn = false;
    values.DrawShadows = false;
    // The closest double below 3. A store that kept only fifteen digits would give back 3, and
    // SameBits would tell the two apart.
    values.Azimuth = 2.9999999999999996;           // last bits set
    // Also the closest legal tilt to level: the same number with a plus sign is one of the refused
    // values in the table of bad values.
    values.Elevation = -5e-324;                     // the smallest denormal below 0
    values.Scale = 1.2345678901234567;
    // One step inside the bounds: -150 for x and 550 for y are refused in the table of bad values.
    values.ScoreX = -149;                           // the sheet's farthest reachable places
    values.ScoreY = 549;
    // Each name strains the INI format in its own way: a comma reads as a list, letters outside
    // ASCII need escapes, a leading @ marks a typed value, and quotes, semicolon and equals sign
    // have a meaning in the syntax. The empty one must come back empty, not as the default "Player
    // 4".
    values.Names = {QString(), "Ann, Bob", "\u00dcnal \u263a", "@home", "", "say \"hi\"; x=1"};
    return values;
}

// The texts LoadFrom puts into the boxes before each load, and so the names a first run must leave
// there.
TNameTexts BoxDefaults() { return {QString(), "Player 1", "Player 2", "Player 3", "Player 4", "Player 5"}; }

// Gives each test its own temporary folder, with the theme pictures under Data and the INI files
// beside it. GoogleTest builds a new fixture object for each test, so neither files nor state pass
// from one test to the next.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir(Dir.path()).mkdir("Data"));
        for (const char* name : ThemePictures) {
            // The size is arbitrary; the loads here only need a bitmap that can be read.
            QImage picture(4, 3, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            ASSERT_TRUE(picture.save(DataPath() + name, "BMP"));
        }
        ResetState();
    }

    // Ends in a slash because picture names are appended to it directly.
    QString DataPath() const { return Dir.path() + "/Data/"; }

    // A fresh state as start-up leaves it just before the settings, with
    // values unlike both the first-run and the changed ones.
    void ResetState()
    {
        // Comes first, so that the values set below are the ones that remain.
        InitTestState(State);
        State.DataDir = DataPath();
        State.Theme.ClassicTheme = false;
        State.Options.SoundOn = State.Options.MusicOn = State.Options.DrawShadows = false;
        // A load never leaves 0.25 as zoom or tilt: the zoom range starts at 0.5 and a tilt above
        // 0 is refused. If it is still there afterwards, the value was not loaded.
        State.View.Azimuth = State.View.Elevation = State.View.Scale = 0.25;
        // The test of an unreadable theme looks for this 3 as proof that the load stopped before
        // the sheet's place.
        State.View.ScoreX = State.View.ScoreY = 3;
    }

    // Each call gives a new file name: QSettings keeps the parsed contents of
    // a file it has seen in this process, so only a name it has never opened
    // proves what the bytes on disk hold.
    QString NewIniPath() { return Dir.path() + QStringLiteral("/settings%1.ini").arg(++FileCounter); }

    std::unique_ptr<QSettings> Open(const QString& Path) { return std::make_unique<QSettings>(Path, QSettings::IniFormat); }

    // Copies the file to a name this process has never opened and reads it.
    std::unique_ptr<QSettings> ReopenFromDisk(const QString& Path)
    {
        // QFile::copy does not replace an existing file, so the target has to be a name not used
        // before, which NewIniPath gives.
        const QString copy = NewIniPath();
        EXPECT_TRUE(QFile::copy(Path, copy));
        return Open(copy);
    }

    // The counterpart of Loaded. It sets only the theme flag and loads no pictures, and it leaves
    // the computer's pace and the forced zoom as they were.
    void Apply(const TLoaded& Values)
    {
        State.Theme.ClassicTheme = Values.ClassicTheme;
        State.Options.SoundOn = Values.SoundOn;
        State.Options.MusicOn = Values.MusicOn;
        State.Options.DrawShadows = Values.DrawShadows;
        State.View.Azimuth = Values.Azimuth;
        State.View.Elevation = Values.Elevation;
        State.View.Scale = Values.Scale;
        State.View.ScoreX = Values.ScoreX;
        State.View.ScoreY = Values.ScoreY;
        Names = Values.Names;
    }

    // Collects from State and Names what the last load left there; call it before anything else
    // changes them.
    TLoaded Loaded() const
    {
        TLoaded values;
        values.ClassicTheme = State.Theme.ClassicTheme;
        values.SoundOn = State.Options.SoundOn;
        values.MusicOn = State.Options.MusicOn;
        values.DrawShadows = State.Options.DrawShadows;
        values.Azimuth = State.View.Azimuth;
        values.Elevation = State.View.Elevation;
        values.Scale = State.View.Scale;
        values.ScoreX = State.View.ScoreX;
        values.ScoreY = State.View.ScoreY;
        values.Names = Names;
        return values;
    }

    // Saves Values to a new file and returns its path.
    QString SaveToNewFile(const TLoaded& Values)
    {
        // State and Names hold Values afterwards, whatever they held before. Settings outside
        // TLoaded, such as the computer's pace, are saved as State has them.
        const QString path = NewIniPath();
        Apply(Values);
        // The object is destroyed on return, and QSettings writes out pending changes when it is,
        // so the caller finds the finished file at the path.
        auto settings = Open(path);
        EXPECT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
        return path;
    }

    // As start-up takes them: the values, then the theme they choose.
    TSettingsFileLoad LoadFrom(QSettings& Settings)
    {
        // Clears what an earlier save or load left, so that a value the load skips cannot pass for
        // one that was read.
        ResetState();
        Names = BoxDefaults();
        TStoredSettings stored;
        // Only the values are filled in; the other members of TStoredSettings keep what its
        // construction gives them. The values come from the object passed in, so they have the
        // types that object holds: text after reading a file, the original types after a save in
        // this process.
        stored.Values = StoredValuesIn(Settings);
        // The loaded values end up in State and Names; the result itself only tells whether the
        // theme loaded and which values were refused.
        return LoadSettingsFile(State, stored, Names);
    }

    // Opened without the Text flag, so line ends and noise come back unchanged. A failed open is
    // recorded as a failure and gives an empty array; ASSERT cannot be used in a function that
    // returns a value.
    static QByteArray ReadBytes(const QString& Path)
    {
        QFile file(Path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // A failed ASSERT here leaves only this function, so the calling test goes on with the failure
    // recorded. The file is flushed and closed when the QFile goes out of scope.
    static void WriteBytes(const QString& Path, const QByteArray& Bytes)
    {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }

    // Rewrites the line "Name=..." of an INI file: replaced by Line, or
    // removed when Line is empty. Returns the new file's path.
    QString WithLine(const QString& Path, const QByteArray& Name, const std::optional<QByteArray>& Line)
    {
        // Builds the new text line by line and never touches the source file, so one good file can
        // serve many cases. With "ScoreX" and "ScoreX=750", the line "ScoreX=-149" becomes
        // "ScoreX=750" and the section header and the other lines are copied.
        QByteArray out;
        bool found = false;
        for (const QByteArray& line : ReadBytes(Path).split('\n')) {
            // The equals sign is part of the match, so a name cannot match a longer one that
            // starts with it.
            if (line.startsWith(Name + '=')) {
                found = true;
                // Without a replacement nothing is added, and the key is gone from the new file.
                if (Line)
                    out += *Line + '\n';
            } else if (!line.isEmpty()) {
                // Blank lines are dropped, among them the empty piece that split returns after the
                // last line end.
                out += line + '\n';
            }
        }
        // Without this, a misspelt name would leave the file unedited and the case would test
        // nothing.
        EXPECT_TRUE(found) << Name.constData();
        const QString edited = NewIniPath();
        WriteBytes(edited, out);
        return edited;
    }

    // Deletes the folder with all files in it when the fixture is destroyed.
    QTemporaryDir Dir;
    // Raised before use, so the first file is settings1.ini. It never goes back, which keeps the
    // names unique within a test.
    int FileCounter = 0;
    TGameState State;
    TNameTexts Names;
};

// The layout a stored double must have, worked out here without the code under test: the 64 bits,
// lowest byte first. For 1.0 that is six zero bytes, then f0 and 3f.
QByteArray DoubleBytes(double Value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian<quint64>(std::bit_cast<quint64>(Value), bytes.data());
    return bytes;
}

TEST_F(SettingsFile, FirstRunGivesTheDefaultsAndKeepsTheNameBoxes)
{
    // No file exists under this name, so QSettings opens empty, as on a player's first start.
    auto settings = Open(NewIniPath());
    const TSettingsFileLoad result = LoadFrom(*settings);

    ASSERT_TRUE(result.ThemeLoaded) << result.ThemeError.toStdString();
    EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
    ExpectSame(FirstRunValues(BoxDefaults()), Loaded());
    // ResetState turned the Classic theme off, so its flag, picture and floor colour can only come
    // from this load.
    EXPECT_FALSE(State.Theme.BackgroundBitmap.isNull()) << "the Classic theme's pictures are loaded";
    EXPECT_EQ(State.Theme.FloorColor, TColor(0x008000));
}

TEST_F(SettingsFile, FirstRunSaveWritesAllFourteenValuesWithTheirTypes)
{
    const QString path = NewIniPath();
    {
        // The inner block closes the settings before the file is copied, so all changes are on the
        // disk by then.
        auto settings = Open(path);
        LoadFrom(*settings);
        ASSERT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
    }
    auto disk = ReopenFromDisk(path);
    ASSERT_EQ(disk->status(), QSettings::NoError);
    // Exactly these keys and no more: the computer's pace is written only when it is not the usual
    // one.
    EXPECT_EQ(disk->allKeys().size(), SettingCount);

    // Numbers are plain decimal text in the file, the doubles eight raw bytes.
    const std::pair<const char*, QString> numbers[] = {
        {"Theme1", "1"}, {"Sound", "1"}, {"Music", "1"}, {"ScoreX", "16"}, {"ScoreY", "150"}, {"DrawShadows", "1"}};
    // The expected texts are written out, so a changed default fails here too. The type is QString
    // because an INI file read afresh has only text for plain values.
    for (const auto& [name, text] : numbers) {
        const QVariant value = disk->value(name);
        EXPECT_EQ(value.typeId(), QMetaType::QString) << name;
        EXPECT_EQ(value.toString(), text) << name;
    }
    const std::pair<const char*, double> doubles[] = {
        {"Azimuth", Defaults::Azimuth}, {"Elevation", Defaults::Elevation}, {"Scale", Defaults::Scale}};
    for (const auto& [name, number] : doubles) {
        const QVariant value = disk->value(name);
        // QSettings writes a byte array as @ByteArray(...) and turns that form back into a
        // QByteArray, so the type survives the file.
        EXPECT_EQ(value.typeId(), QMetaType::QByteArray) << name;
        EXPECT_EQ(value.toByteArray(), DoubleBytes(number)) << name;
    }
    for (int player = 1; player <= MaxPlayers; ++player) {
        const QString name = QStringLiteral("Player%1").arg(player);
        EXPECT_EQ(disk->value(name).typeId(), QMetaType::QString) << name.toStdString();
        EXPECT_EQ(disk->value(name).toString(), BoxDefaults()[player]) << name.toStdString();
    }
}

TEST_F(SettingsFile, ChangedValuesSurviveARoundTripBitForBit)
{
    const QString path = SaveToNewFile(ChangedValues());

    // Through the file on disk, and through the object that wrote it (which
    // still holds integers and byte arrays rather than text): same answer.
    for (const bool fromDisk : {true, false}) {
        // Open on the path already written gets the values QSettings still holds in memory, while
        // the copy is parsed from its text.
        auto settings = fromDisk ? ReopenFromDisk(path) : Open(path);
        const TSettingsFileLoad result = LoadFrom(*settings);
        ASSERT_TRUE(result.ThemeLoaded) << result.ThemeError.toStdString();
        EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
        ExpectSame(ChangedValues(), Loaded());
        // The floor colour comes with the loaded theme, so this shows that the stored flag was
        // acted on, not just copied.
        EXPECT_EQ(State.Theme.FloorColor, RGB(218, 238, 251)) << "the Stone theme is loaded";
    }
}

TEST_F(SettingsFile, MissingNameGivesAnEmptyBoxWithoutComplaint)
{
    // The other values are still in the file, so this is no first run and the default text does
    // not stay in the box.
    const QString path = WithLine(SaveToNewFile(ChangedValues()), "Player2", std::nullopt);
    auto settings = Open(path);
    const TSettingsFileLoad result = LoadFrom(*settings);
    EXPECT_TRUE(result.Problems.isEmpty());
    TLoaded expected = ChangedValues();
    // LoadFrom had put "Player 2" into this box, so the load must clear it. A missing flag or
    // number is reported instead.
    expected.Names[2] = QString();
    ExpectSame(expected, Loaded());
}

TEST_F(SettingsFile, HandWrittenNamesAreTakenAsTheTextTheyShow)
{
    // Unquoted commas make QSettings read a list; digits alone look like a number.
    QString path = WithLine(SaveToNewFile(ChangedValues()), "Player1", "Player1=Ann, Bob");
    // Each edit makes another new file, so the second starts from the result of the first and Open
    // parses a name it has not seen.
    path = WithLine(path, "Player2", "Player2=42");
    auto settings = Open(path);
    EXPECT_TRUE(LoadFrom(*settings).Problems.isEmpty());
    // The list that QSettings made of this line has to be joined again, comma and space included.
    EXPECT_EQ(Names[1], "Ann, Bob");
    EXPECT_EQ(Names[2], "42");
}

TEST_F(SettingsFile, ForcedScaleIgnoresTheStoredZoomAndIsStoredAtExit)
{
    // Even an unreadable stored zoom is not looked at on a small screen.
    const QString path = WithLine(SaveToNewFile(ChangedValues()), "Scale", "Scale=not a number");
    auto settings = Open(path);
    // LoadFrom resets State right before it loads, so the steps are done by hand here to set the
    // forced zoom between the two.
    ResetState();
    State.Frame.ForcedScale = 0.8;
    Names = BoxDefaults();
    const TSettingsLoad result = LoadSettings(StoredValuesIn(*settings), State.Frame, State.Options, State.View, Names);
    EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
    EXPECT_EQ(State.View.Scale, 0.8);
    // Only the zoom is forced; the sheet's place still comes from the file.
    EXPECT_EQ(State.View.ScoreX, ChangedValues().ScoreX);

    ASSERT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
    // The settings object is still open, so the copy has the new zoom only if SaveSettings has
    // already written the file itself.
    auto disk = ReopenFromDisk(path);
    EXPECT_EQ(disk->value("Scale").toByteArray(), DoubleBytes(0.8));
}

TEST_F(SettingsFile, FirstRunOnASmallScreenUsesTheForcedZoom)
{
    auto settings = Open(NewIniPath());
    ResetState();
    State.Frame.ForcedScale = 0.75;
    // With an empty file the forced zoom must win over Defaults::Scale as well.
    LoadSettings(StoredValuesIn(*settings), State.Frame, State.Options, State.View, Names);
    EXPECT_EQ(State.View.Scale, 0.75);
}

// A double as the INI file stores it: eight escaped bytes.
QByteArray DoubleValue(double Value)
{
    // For 1.0 the text is @ByteArray(\x0\x0\x0\x0\x0\x0\xf0\x3f). One hex digit is enough for a
    // small byte, because the backslash or bracket after it ends the escape.
    QByteArray text = "@ByteArray(";
    for (const char byte : DoubleBytes(Value))
        text += "\\x" + QByteArray::number(uchar(byte), 16);
    // The cast to uchar in the loop matters where char is signed: a byte such as f0 would
    // otherwise be a negative number and not come out as two hex digits.
    return text + ")";
}

// One way to damage a single line of a good file, with the one complaint it must cause and the one
// value that must then change.
struct TBadValueCase {
    const char* Description;
    QByteArray Name;
    std::optional<QByteArray> Line;   // the replacement line; none: the value is removed
    // The complete text of the complaint, compared as a whole.
    QString Message;
    // Applied to a copy of ChangedValues, so any other value that moves fails the comparison.
    std::function<void(TLoaded&)> ExpectedFallback;   // what differs from the stored values
};

TEST_F(SettingsFile, EveryKindOfBadValueIsReportedOnceAndFallsBackToItsDefault)
{
    // A wrong length is refused either way but told differently: too few bytes count as a wrong
    // type, too many as data that could not be fetched.
    const QByteArray sevenBytes = "@ByteArray(\\0\\0\\0\\0\\0\\0\\0)";
    const QByteArray nineBytes = "@ByteArray(\\0\\0\\0\\0\\0\\0\\0\\0\\x1)";
    // Lowest byte first, so the last two bytes carry sign and exponent: 7ff8 with zeros below is a
    // quiet not-a-number, and 7ff0 in the next constant is infinity.
    const QByteArray notANumber = "@ByteArray(\\0\\0\\0\\0\\0\\0\\xf8\\x7f)";
    const QByteArray infinity = "@ByteArray(\\0\\0\\0\\0\\0\\0\\xf0\\x7f)";
    // The length is given because the bytes include a zero, at which a constructor taking a plain
    // C string would stop.
    const QByteArray garbage("\xff\xfe\x01\x80\x9f\xc3\x28\x00\x7f", 9);
    // Two messages divide the cases. A missing value, or one too big for its place, such as
    // 99999999999 or nine bytes, is "Failed to get data". A value of the wrong kind or outside its
    // range is "Invalid data type". The sheet's bounds are themselves refused, and nextafter gives
    // the nearest double outside a range, for example 0.49999999999999994 for the zoom.
    const TBadValueCase cases[] = {
        {"missing flag", "Sound", std::nullopt, "Failed to get data for 'Sound'", [](TLoaded& v) { v.SoundOn = true; }},
        {"word for a flag", "Sound", "Sound=yes", "Invalid data type for 'Sound'", [](TLoaded& v) { v.SoundOn = true; }},
        {"boolean text for a flag", "Music", "Music=false", "Invalid data type for 'Music'", [](TLoaded& v) { v.MusicOn = true; }},
        {"list for a flag", "DrawShadows", "DrawShadows=1, 0", "Invalid data type for 'DrawShadows'",
         [](TLoaded& v) { v.DrawShadows = true; }},
        {"empty text for a flag", "DrawShadows", "DrawShadows=", "Invalid data type for 'DrawShadows'",
         [](TLoaded& v) { v.DrawShadows = true; }},
        {"unknown serialised type", "Music", "Music=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)", "Invalid data type for 'Music'",
         [](TLoaded& v) { v.MusicOn = true; }},
        {"bad theme flag", "Theme1", "Theme1=stone", "Invalid data type for 'Theme1'", [](TLoaded& v) { v.ClassicTheme = true; }},
        {"missing theme flag", "Theme1", std::nullopt, "Failed to get data for 'Theme1'", [](TLoaded& v) { v.ClassicTheme = true; }},
        {"fraction for a whole number", "ScoreX", "ScoreX=12.5", "Invalid data type for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"number too large for 32 bits", "ScoreX", "ScoreX=99999999999", "Failed to get data for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"bytes for a whole number", "ScoreY", "ScoreY=@ByteArray(\\x1\\0\\0\\0)", "Invalid data type for 'ScoreY'",
         [](TLoaded& v) { v.ScoreY = Defaults::ScoreY; }},
        {"missing whole number", "ScoreY", std::nullopt, "Failed to get data for 'ScoreY'",
         [](TLoaded& v) { v.ScoreY = Defaults::ScoreY; }},
        {"missing double", "Azimuth", std::nullopt, "Failed to get data for 'Azimuth'",
         [](TLoaded& v) { v.Azimuth = Defaults::Azimuth; }},
        {"decimal text for a double", "Azimuth", "Azimuth=0.5", "Invalid data type for 'Azimuth'",
         [](TLoaded& v) { v.Azimuth = Defaults::Azimuth; }},
        {"seven bytes for a double", "Elevation", "Elevation=" + sevenBytes, "Invalid data type for 'Elevation'",
         [](TLoaded& v) { v.Elevation = Defaults::Elevation; }},
        {"nine bytes for a double", "Elevation", "Elevation=" + nineBytes, "Failed to get data for 'Elevation'",
         [](TLoaded& v) { v.Elevation = Defaults::Elevation; }},
        {"not-a-number double", "Scale", "Scale=" + notANumber, "Invalid data type for 'Scale'",
         [](TLoaded& v) { v.Scale = Defaults::Scale; }},
        {"infinite double", "Azimuth", "Azimuth=" + infinity, "Invalid data type for 'Azimuth'",
         [](TLoaded& v) { v.Azimuth = Defaults::Azimuth; }},
        {"garbage bytes for a double", "Scale", "Scale=" + garbage, "Invalid data type for 'Scale'",
         [](TLoaded& v) { v.Scale = Defaults::Scale; }},
        {"garbage bytes for a number", "ScoreX", "ScoreX=" + garbage, "Invalid data type for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"bytes for a name", "Player3", "Player3=@ByteArray(abc)", "Invalid data type for 'Player3'",
         [](TLoaded& v) { v.Names[3] = BoxDefaults()[3]; }},
        // Values of the right type outside the range the mouse keeps them in.
        {"largest whole number for the sheet's x", "ScoreX", "ScoreX=2147483647", "Invalid data type for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"largest whole number for the sheet's y", "ScoreY", "ScoreY=2147483647", "Invalid data type for 'ScoreY'",
         [](TLoaded& v) { v.ScoreY = Defaults::ScoreY; }},
        {"smallest whole number for the sheet's x", "ScoreX", "ScoreX=-2147483648", "Invalid data type for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"sheet's x at its left bound", "ScoreX", "ScoreX=-150", "Invalid data type for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"sheet's x at its right bound", "ScoreX", "ScoreX=750", "Invalid data type for 'ScoreX'",
         [](TLoaded& v) { v.ScoreX = Defaults::ScoreX; }},
        {"sheet's y at its top bound", "ScoreY", "ScoreY=-300", "Invalid data type for 'ScoreY'",
         [](TLoaded& v) { v.ScoreY = Defaults::ScoreY; }},
        {"sheet's y at its bottom bound", "ScoreY", "ScoreY=550", "Invalid data type for 'ScoreY'",
         [](TLoaded& v) { v.ScoreY = Defaults::ScoreY; }},
        {"huge zoom", "Scale", "Scale=" + DoubleValue(1e308), "Invalid data type for 'Scale'",
         [](TLoaded& v) { v.Scale = Defaults::Scale; }},
        {"negative zoom", "Scale", "Scale=" + DoubleValue(-1e6), "Invalid data type for 'Scale'",
         [](TLoaded& v) { v.Scale = Defaults::Scale; }},
        {"zoom just below its range", "Scale", "Scale=" + DoubleValue(std::nextafter(0.5, 0.0)), "Invalid data type for 'Scale'",
         [](TLoaded& v) { v.Scale = Defaults::Scale; }},
        {"zoom just above its range", "Scale", "Scale=" + DoubleValue(std::nextafter(2.0, 3.0)), "Invalid data type for 'Scale'",
         [](TLoaded& v) { v.Scale = Defaults::Scale; }},
        {"camera tilted above level", "Elevation", "Elevation=" + DoubleValue(5e-324), "Invalid data type for 'Elevation'",
         [](TLoaded& v) { v.Elevation = Defaults::Elevation; }},
        {"camera tilted past straight down", "Elevation", "Elevation=" + DoubleValue(std::nextafter(-M_PI / 2, -2.0)),
         "Invalid data type for 'Elevation'", [](TLoaded& v) { v.Elevation = Defaults::Elevation; }},
        {"huge tilt", "Elevation", "Elevation=" + DoubleValue(-1e308), "Invalid data type for 'Elevation'",
         [](TLoaded& v) { v.Elevation = Defaults::Elevation; }},
    };

    // Saved once and only read from then on; each case edits its own copy.
    const QString good = SaveToNewFile(ChangedValues());
    for (const TBadValueCase& bad : cases) {
        SCOPED_TRACE(bad.Description);
        const QString path = WithLine(good, bad.Name, bad.Line);
        auto settings = Open(path);
        const TSettingsFileLoad result = LoadFrom(*settings);
        ASSERT_TRUE(result.ThemeLoaded) << result.ThemeError.toStdString();
        // Comparing the whole list shows that the complaint comes once and that no other value is
        // complained about.
        EXPECT_EQ(result.Problems, QStringList{bad.Message});
        TLoaded expected = ChangedValues();
        bad.ExpectedFallback(expected);
        ExpectSame(expected, Loaded());

        // The next exit mends the file.
        ASSERT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
        // State still holds the default the load fell back to, so the save put it in place of the
        // bad line. Loaded from a new name, the file gives the same values without a complaint.
        auto mended = ReopenFromDisk(path);
        EXPECT_TRUE(LoadFrom(*mended).Problems.isEmpty());
        ExpectSame(expected, Loaded());
    }
}

// The computer's pace is kept only when it is Fast ("ComputerSpeed", 1),
// like the window size: a file of a player who keeps the usual pace stays as
// it was. Any other stored value is refused as the other values are, and
// the pace is then the usual one.
TEST_F(SettingsFile, TheComputersPaceIsKeptOnlyWhenFastAndRefusedOutsideItsTwoValues)
{
    for (const TComputerSpeed speed : {TComputerSpeed::Normal, TComputerSpeed::Fast}) {
        SCOPED_TRACE(int(speed));
        ResetState();
        State.Options.ComputerSpeed = speed;
        const QString path = NewIniPath();
        // Apply does not touch the pace, so the one set above is what gets saved.
        Apply(ChangedValues());
        {
            auto settings = Open(path);
            ASSERT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
        }
        auto disk = ReopenFromDisk(path);
        // The usual pace leaves no key at all, so absence has a meaning here.
        EXPECT_EQ(disk->contains("ComputerSpeed"), speed == TComputerSpeed::Fast);
        if (speed == TComputerSpeed::Fast)
            EXPECT_EQ(disk->value("ComputerSpeed").toString(), "1");
        for (const bool fromDisk : {true, false}) {
            auto settings = fromDisk ? ReopenFromDisk(path) : Open(path);
            State.Options.ComputerSpeed = speed == TComputerSpeed::Fast ? TComputerSpeed::Normal : TComputerSpeed::Fast;
            const TSettingsFileLoad result = LoadFrom(*settings);
            EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
            // For the usual pace the file has no such key, and the load must take that as Normal
            // without a complaint, unlike a missing Sound.
            EXPECT_EQ(State.Options.ComputerSpeed, speed);
            ExpectSame(ChangedValues(), Loaded());
        }
    }

    // Needs no field for the fallback: each refused line must lead to the usual pace and leave the
    // other values as stored.
    struct TBadPace {
        const char* Line;
        const char* Message;
    };
    const TBadPace cases[] = {
        {"ComputerSpeed=2", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=-1", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=4", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=fast", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=0.25", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=1, 1", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=@ByteArray(\\x1)", "Invalid data type for 'ComputerSpeed'"},
        {"ComputerSpeed=99999999999", "Failed to get data for 'ComputerSpeed'"},
    };
    const QString good = SaveToNewFile(ChangedValues());
    for (const TBadPace& bad : cases) {
        SCOPED_TRACE(bad.Line);
        QByteArray bytes = ReadBytes(good);
        // State still has the fast pace from the loop above and SaveToNewFile keeps it, so the
        // good file can already have a ComputerSpeed line. The bad line goes to the end, and
        // QSettings takes the later of two lines with the same key.
        bytes += QByteArray(bad.Line) + '\n';
        const QString path = NewIniPath();
        WriteBytes(path, bytes);
        auto settings = Open(path);
        State.Options.ComputerSpeed = TComputerSpeed::Fast;
        const TSettingsFileLoad result = LoadFrom(*settings);
        EXPECT_EQ(result.Problems, QStringList{bad.Message});
        EXPECT_EQ(State.Options.ComputerSpeed, TComputerSpeed::Normal);
        ExpectSame(ChangedValues(), Loaded());
        // The next exit mends the file: the usual pace is kept as nothing.
        ASSERT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
        EXPECT_FALSE(ReopenFromDisk(path)->contains("ComputerSpeed"));
    }

    // Alone in a file it is no sign of an earlier run, and still taken.
    const QString alone = NewIniPath();
    WriteBytes(alone, "[General]\nComputerSpeed=1\n");
    auto settings = Open(alone);
    const TSettingsFileLoad result = LoadFrom(*settings);
    // In a file of an earlier run each missing flag and number would be listed here; the empty
    // list shows that the load took this as a first run.
    EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
    EXPECT_EQ(State.Options.ComputerSpeed, TComputerSpeed::Fast);
    ExpectSame(FirstRunValues(BoxDefaults()), Loaded());
}

TEST_F(SettingsFile, AnyStoredAzimuthIsWrappedIntoOneTurnWithoutComplaint)
{
    // Stored azimuth, and what it must become: the same direction in [0, 2 pi).
    // The huge ones used to hang the first frame or the first camera drag.
    constexpr long double TwoPi = 6.283185307179586476925286766559005768L;
    // 2 * M_PI as a double lies about 2.4e-16 below the true 2 pi, so it is still inside the turn
    // and stays as it is. 7.0 becomes about 0.7168 and -1.0 about 5.2832. fmod keeps the sign of
    // its first argument, which is why the large negative case adds a turn afterwards.
    const struct {
        const char* Description;
        double Stored;
        double Expected;
    } cases[] = {
        {"in range", 2.5, 2.5},
        {"zero", 0.0, 0.0},
        {"the largest kept", 2 * M_PI, 2 * M_PI},
        {"one turn and a bit", 7.0, double(7.0L - TwoPi)},
        {"just below zero", -1.0, double(-1.0L + TwoPi)},
        {"a large number", 1e17, double(std::fmod((long double)1e17, TwoPi))},
        {"the largest double", 1.7976931348623157e308, double(std::fmod((long double)1.7976931348623157e308, TwoPi))},
        {"a large negative number", -1e308, double(std::fmod((long double)-1e308, TwoPi) + TwoPi)},
    };
    const QString good = SaveToNewFile(ChangedValues());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        const QString path = WithLine(good, "Azimuth", "Azimuth=" + DoubleValue(c.Stored));
        auto settings = Open(path);
        const TSettingsFileLoad result = LoadFrom(*settings);
        EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
        // Compared by bits, so a huge angle has to be reduced as exactly as the long double fmod
        // in the table does it.
        EXPECT_TRUE(SameBits(State.View.Azimuth, c.Expected)) << State.View.Azimuth << " vs " << c.Expected;
        EXPECT_GE(State.View.Azimuth, 0.0);
        // Compared as long double because TwoPi rounded to a double is 2 * M_PI itself, and the
        // largest kept value would then not be below it.
        EXPECT_LT((long double)State.View.Azimuth, TwoPi);
    }
}

TEST_F(SettingsFile, GarbageBytesInTheFileNeverCrashAndTheNextSaveMendsIt)
{
    const QString good = SaveToNewFile(ChangedValues());
    const QByteArray original = ReadBytes(good);
    const TLoaded stored = ChangedValues();
    // A fixed seed gives the same noise on each run, so a failing round can be repeated by its
    // number.
    std::mt19937 engine(2024);
    std::uniform_int_distribution<int> byte(0, 255);

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Even rounds: a file of nothing but noise. Odd rounds: noise spliced
        // into the good file at a random place, which may break a line, open
        // a section or swallow the keys after it.
        QByteArray noise;
        // From 64 bytes in the first round to 376 in the last.
        for (int i = 0; i < 64 + round * 8; ++i)
            noise += char(byte(engine));
        QByteArray damaged = noise;
        if (round % 2 == 1) {
            // Both ends are possible: 0 puts the noise before the first byte, the full size after
            // the last one.
            const int at = std::uniform_int_distribution<int>(0, int(original.size()))(engine);
            damaged = original.left(at) + noise + original.mid(at);
        }
        const QString path = NewIniPath();
        WriteBytes(path, damaged);

        auto settings = Open(path);
        const TSettingsFileLoad result = LoadFrom(*settings);
        // Noise may change which theme is chosen, but the pictures of both are in the folder, so
        // either choice must load.
        ASSERT_TRUE(result.ThemeLoaded);
        // Whatever survived is either the stored value or its default, and
        // each value is complained about at most once.
        const TLoaded loaded = Loaded();
        // ExpectSame does not fit here, since some values may have survived and others not. The
        // names are left out because noise inside a name can still be legal text.
        const TLoaded defaults = FirstRunValues(BoxDefaults());
        EXPECT_TRUE(loaded.SoundOn == stored.SoundOn || loaded.SoundOn == defaults.SoundOn);
        EXPECT_TRUE(SameBits(loaded.Azimuth, stored.Azimuth) || SameBits(loaded.Azimuth, defaults.Azimuth));
        EXPECT_TRUE(SameBits(loaded.Elevation, stored.Elevation) || SameBits(loaded.Elevation, defaults.Elevation));
        EXPECT_TRUE(SameBits(loaded.Scale, stored.Scale) || SameBits(loaded.Scale, defaults.Scale));
        EXPECT_TRUE(loaded.ScoreX == stored.ScoreX || loaded.ScoreX == defaults.ScoreX);
        EXPECT_TRUE(loaded.ScoreY == stored.ScoreY || loaded.ScoreY == defaults.ScoreY);
        for (const char* name : SettingNames) {
            // The quotes are part of the search, so only the complete name counts.
            const QString quoted = QStringLiteral("'%1'").arg(QLatin1String(name));
            int mentions = 0;
            for (const QString& problem : result.Problems) {
                EXPECT_TRUE(problem.startsWith("Failed to get data for '") || problem.startsWith("Invalid data type for '"))
                    << problem.toStdString();
                // Adds 1 when the complaint ends in this name and 0 otherwise.
                mentions += problem.endsWith(quoted);
            }
            EXPECT_LE(mentions, 1) << name;
        }

        // The load left a mixture in State, so the good values are put back before the save, which
        // goes through the same object that read the noise.
        Apply(stored);
        ASSERT_TRUE(SaveSettings(ValuesOf(State, Names), *settings));
        auto mended = ReopenFromDisk(path);
        const TSettingsFileLoad again = LoadFrom(*mended);
        // What remains of the noise in the file must not hide or change the values just saved.
        EXPECT_TRUE(again.Problems.isEmpty()) << again.Problems.join('\n').toStdString();
        ExpectSame(stored, Loaded());
    }
}

TEST_F(SettingsFile, UnreadableFileIsAFirstRunAndCannotBeSaved)
{
    // A folder where the file should be: unreadable and unwritable even for root.
    const QString path = NewIniPath();
    // Creates a directory under the name the INI file would have.
    ASSERT_TRUE(QDir().mkpath(path));
    auto settings = Open(path);
    const TSettingsFileLoad result = LoadFrom(*settings);
    ASSERT_TRUE(result.ThemeLoaded);
    EXPECT_TRUE(result.Problems.isEmpty());
    ExpectSame(FirstRunValues(BoxDefaults()), Loaded());
    // The save has to report the failure, as the caller has no other sign here that nothing was
    // stored.
    EXPECT_FALSE(SaveSettings(ValuesOf(State, Names), *settings));
}

TEST_F(SettingsFile, FileWithoutAnyOfOurValuesIsAFirstRun)
{
    const QString path = NewIniPath();
    // Sound stands in another section, so its key is Other/Sound and not ours. Taking it would
    // turn the sound off and fail the comparison with the first-run values.
    WriteBytes(path, "[General]\nSomethingElse=3\n[Other]\nSound=0\n");
    auto settings = Open(path);
    const TSettingsFileLoad result = LoadFrom(*settings);
    EXPECT_TRUE(result.Problems.isEmpty());
    ExpectSame(FirstRunValues(BoxDefaults()), Loaded());
}

TEST_F(SettingsFile, ThemeThatCannotBeReadStopsBeforeAnyOtherValue)
{
    // Removed after SetUp made it and before the load; the stored values choose the Stone theme,
    // which needs it.
    ASSERT_TRUE(QFile::remove(DataPath() + "stone.bmp"));
    // Stored Stone theme, and a bad value after it that must not be reported yet.
    const QString path = WithLine(SaveToNewFile(ChangedValues()), "Sound", "Sound=loud");
    auto settings = Open(path);
    const TSettingsFileLoad result = LoadFrom(*settings);
    EXPECT_FALSE(result.ThemeLoaded);
    EXPECT_TRUE(result.ThemeError.contains("stone.bmp")) << result.ThemeError.toStdString();
    EXPECT_TRUE(result.Problems.isEmpty());
    EXPECT_EQ(State.View.ScoreX, 3) << "nothing after the theme is read";
    // The boxes keep the texts LoadFrom gave them, though the file holds other names.
    EXPECT_EQ(Names, BoxDefaults());
}

TEST_F(SettingsFile, FirstRunWithoutPicturesReportsTheThemeFailure)
{
    // Nothing is stored, so the load falls back to the Classic theme, and it is that theme's
    // missing picture that must be named.
    ASSERT_TRUE(QFile::remove(DataPath() + "back0.bmp"));
    auto settings = Open(NewIniPath());
    const TSettingsFileLoad result = LoadFrom(*settings);
    EXPECT_FALSE(result.ThemeLoaded);
    EXPECT_TRUE(result.ThemeError.contains("back0.bmp")) << result.ThemeError.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's GUI classes need an application object, so it is made before the tests run and lives
    // until they end. It also takes Qt's own options out of argv before GoogleTest reads the rest.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Gives a nonzero exit code when a test fails, which is how a test runner notices.
    return RUN_ALL_TESTS();
}
