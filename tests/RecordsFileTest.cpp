/*
 * Checks that the game's records survive being turned into JSON, written, shared by two writers,
 * damaged and printed. Expected values are mostly built in memory with AddFinishedGame and then
 * compared with what AddGameToRecordsFile wrote or ReadRecordsFile read back. The small builders
 * at the top make games with fixed dates and totals, so results can be compared exactly. One
 * fixture gives each test a temporary folder and a path for the file inside it; a second, derived
 * from it, starts the real program with its home and data folders pointing there. The program is
 * looked for beside the test executable, which is why main creates an application object first.
 */
#include "app/RecordsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <unistd.h>

namespace {

// Counts from noon UTC on 1 May 2024, so At(5) is 12:05 and At(60) is 13:00. The printed tables
// are checked for the text 2024-05-01, which ties those tests to this date.
QDateTime At(int Minutes)
{
    // Widened before multiplying, so the seconds are computed in 64 bits.
    return QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).addSecs(qint64(Minutes) * 60);
}

// Builds a card whose cells add up to Total, provided Total is no more than CategoryCount times
// HighestCellScore. Beyond that the remainder in left is dropped and the cells no longer match the
// total.
TFinishedPlayer PersonWithTotal(const QString& Name, int Total, bool Won = false)
{
    TFinishedPlayer person;
    person.Name = Name;
    // Filled from the first row on, no cell above what a cell can hold.
    int left = Total;
    // Categories count from 1. Once left reaches zero the remaining cells get 0, so a total of 0
    // gives a card of zeros.
    for (int c = 1; c <= CategoryCount; ++c) {
        person.Scores[c] = std::min(left, HighestCellScore);
        left -= person.Scores[c];
    }
    person.Total = Total;
    person.Won = Won;
    return person;
}

// A PlayerCount of 0 means that People lists all the players. A larger count stands for a game
// where some players are not listed, such as one person in a game of two.
TFinishedGame Game(TGameKind Kind, std::vector<TFinishedPlayer> People, int PlayerCount = 0)
{
    // Taken before People is moved from in the return below; afterwards its size could no longer
    // be relied on.
    const int count = PlayerCount > 0 ? PlayerCount : int(People.size());
    return {Kind, count, std::move(People)};
}

// Gives a marker instead of empty bytes when the file cannot be opened, so a missing file is not
// mistaken for the empty one among the damaged cases.
QByteArray ReadBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The folder must already exist. A failed ASSERT here marks the test as failed but returns only
// from this helper, so the caller carries on.
void WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(Bytes), Bytes.size());
}

// Uses the effective user, since that is the one file permissions are checked against.
bool RunsAsRoot() { return ::geteuid() == 0; }

class RecordsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The folders below Dir do not exist yet. Tests that write the file by hand create them
        // first; the others leave that to AddGameToRecordsFile. RecordsCommand sets XDG_DATA_HOME
        // to Dir, so this relative path has to match where the program keeps its file.
        Path = Dir.path() + "/Ivel/Quintor/records.json";
    }

    // Records of a few games of both kinds, made by the game's own rules.
    static TRecords SomeRecords()
    {
        TRecords records;
        AddFinishedGame(records, Game(TGameKind::Classic, {PersonWithTotal("Ann", 230)}), At(0));
        AddFinishedGame(records, Game(TGameKind::Classic, {PersonWithTotal("Bob", 180, true), PersonWithTotal("Zoë", 120)}),
                        At(5));
        // One listed person in a game of two. Ann thus has two games, but only this one was with
        // others, which is where the later text "Games played: 2, won 1 of 1 with others" comes
        // from.
        AddFinishedGame(records, Game(TGameKind::Professional, {PersonWithTotal("Ann", 95, true)}, 2), At(9));
        return records;
    }

    // Hidden files are included so that a leftover lock or temporary copy shows up even under a
    // dot name. Folders are not listed.
    QStringList FilesBeside() const
    {
        return QFileInfo(Path).dir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Owns the folder on disk and removes it with its contents when the fixture is destroyed,
    // after each test.
    QTemporaryDir Dir;
    QString Path;
};

TEST_F(RecordsFile, RoundTripKeepsEveryValue)
{
    const TRecords records = SomeRecords();
    QString fault;
    // Starts as true so that the check below proves the reader clears it.
    bool newer = true;
    EXPECT_EQ(RecordsFromJson(RecordsToJson(records), &fault, &newer), records);
    EXPECT_EQ(fault, QString());
    EXPECT_FALSE(newer);

    // Through the file: each game added as the window adds it.
    TRecords expected;
    const TFinishedGame games[] = {
        Game(TGameKind::Classic, {PersonWithTotal("Ann", 230)}),
        Game(TGameKind::Classic, {PersonWithTotal("Bob", 180, true), PersonWithTotal("Zoë", 120)}),
        Game(TGameKind::Professional, {PersonWithTotal("Ann", 95, true)}, 2),
    };
    int minute = 0;
    for (const TFinishedGame& game : games) {
        // The same game goes into the in-memory records first, with the same time, so places and
        // records can be compared after each write and not just at the end.
        const std::vector<TNewRecord> places = AddFinishedGame(expected, game, At(minute));
        const TRecordsWrite write = AddGameToRecordsFile(Path, game, At(minute));
        minute += 3;
        ASSERT_TRUE(write.Written) << write.Problem.toStdString();
        EXPECT_EQ(write.Places, places);
        EXPECT_EQ(write.Records, expected);
    }
    const TRecordsRead read = ReadRecordsFile(Path);
    EXPECT_EQ(read.FileState, TRecordsFileState::Read);
    EXPECT_EQ(read.Records, expected);
    EXPECT_EQ(FilesBeside(), QStringList{"records.json"}) << "no lock or copy is left behind";
}

// Totals run through 0 to 299 over and over and the two kinds alternate. The first 2000 games fill
// whatever lists are kept, so another 2000 may add no more than 64 bytes.
TEST_F(RecordsFile, StaysSmallHoweverManyGames)
{
    TRecords records;
    for (int game = 0; game < 2000; ++game)
        AddFinishedGame(records,
                        Game(TGameKind(game % 2), {PersonWithTotal("Ann", game % 300, true), PersonWithTotal("Bob", 150)}),
                        At(game));
    const QByteArray afterMany = RecordsToJson(records);
    for (int game = 2000; game < 4000; ++game)
        AddFinishedGame(records,
                        Game(TGameKind(game % 2), {PersonWithTotal("Ann", game % 300, true), PersonWithTotal("Bob", 150)}),
                        At(game));
    // Running sums grow by digits, not by entries.
    EXPECT_LE(RecordsToJson(records).size(), afterMany.size() + 64);
    EXPECT_EQ(RecordsFault(records), QString());
}

// Each case is a file the game did not write as it is now; reading it
// changes nothing, and the next game moves it aside (never deletes it) and
// starts a new file, or leaves a newer format's file alone.
TEST_F(RecordsFile, DamagedUnreadableAndNewerFilesAreToldApart)
{
    const QByteArray good = RecordsToJson(SomeRecords());
    // Parses the good text anew on each call, so one case's edit cannot leak into the next.
    const auto edited = [&good](const std::function<void(QJsonObject&)>& Edit) {
        QJsonObject root = QJsonDocument::fromJson(good).object();
        Edit(root);
        return QJsonDocument(root).toJson();
    };
    // Qt's JSON getters return copies. The changed player must be put back into the array, and the
    // array into the root, or the edit would be lost.
    const auto firstPlayer = [](QJsonObject& Root, const std::function<void(QJsonObject&)>& Edit) {
        QJsonArray players = Root["players"].toArray();
        QJsonObject first = players[0].toObject();
        Edit(first);
        players[0] = first;
        Root["players"] = players;
    };
    using S = TRecordsFileState;
    struct TCase {
        const char* Description;
        QByteArray Bytes;
        S Expected;
    };
    // Most edited cases remain valid JSON and break a single rule, so they test the checks on
    // content and not just the parser. For example, nobody in SomeRecords played more than two
    // games, so 9 wins cannot be right.
    const TCase cases[] = {
        {"an empty file", "", S::Damaged},
        {"cut short", good.left(good.size() / 2), S::Damaged},
        {"not JSON", "Ann 230\n", S::Damaged},
        {"a JSON list", "[1, 2]", S::Damaged},
        {"another program's JSON", R"({"version": 1, "players": []})", S::Damaged},
        {"no version", edited([](QJsonObject& R) { R.remove("version"); }), S::Damaged},
        {"a version in words", edited([](QJsonObject& R) { R["version"] = "one"; }), S::Damaged},
        {"version zero", edited([](QJsonObject& R) { R["version"] = 0; }), S::Damaged},
        {"a total as text", edited([](QJsonObject& R) {
             QJsonArray table = R["classic"].toArray();
             QJsonObject entry = table[0].toObject();
             entry["total"] = "230";
             table[0] = entry;
             R["classic"] = table;
         }),
         S::Damaged},
        {"half a game", edited([&](QJsonObject& R) { firstPlayer(R, [](QJsonObject& P) { P["played"] = 2.5; }); }),
         S::Damaged},
        {"eleven categories",
         edited([&](QJsonObject& R) {
             firstPlayer(R, [](QJsonObject& P) {
                 QJsonArray sums = P["categorySums"].toArray();
                 sums.removeLast();
                 P["categorySums"] = sums;
             });
         }),
         S::Damaged},
        {"a player that is not an object", edited([](QJsonObject& R) { R["players"] = QJsonArray{7}; }), S::Damaged},
        {"wins beyond the games", edited([&](QJsonObject& R) { firstPlayer(R, [](QJsonObject& P) { P["won"] = 9; }); }),
         S::Damaged},
        {"a date that is not one", edited([](QJsonObject& R) {
             QJsonArray table = R["professional"].toArray();
             QJsonObject entry = table[0].toObject();
             entry["ended"] = "yesterday";
             table[0] = entry;
             R["professional"] = table;
         }),
         S::Damaged},
        {"a newer version", edited([](QJsonObject& R) { R["version"] = RecordsFormatVersion + 1; }), S::Newer},
        {"a newer version of another shape", R"({"format": "Quintor records", "version": 7, "players": "elsewhere"})",
         S::Newer},
    };
    const TFinishedGame game = Game(TGameKind::Classic, {PersonWithTotal("Cat", 200)});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
        // Clears what the previous case left, including its file moved aside; otherwise the count
        // of two files below would be wrong.
        for (const QString& name : FilesBeside())
            QFile::remove(QFileInfo(Path).dir().filePath(name));
        WriteBytes(Path, c.Bytes);

        const TRecordsRead read = ReadRecordsFile(Path);
        EXPECT_EQ(read.FileState, c.Expected);
        EXPECT_TRUE(read.Records.Empty());
        EXPECT_TRUE(read.Problem.contains(QDir::toNativeSeparators(Path))) << read.Problem.toStdString();
        EXPECT_FALSE(read.Problem.contains('\n'));
        EXPECT_EQ(ReadBytes(Path), c.Bytes) << "reading changes nothing";

        const TRecordsWrite write = AddGameToRecordsFile(Path, game, At(60));
        const QStringList beside = FilesBeside();
        if (c.Expected == S::Newer) {
            EXPECT_FALSE(write.Written);
            EXPECT_FALSE(write.Problem.isEmpty());
            EXPECT_EQ(ReadBytes(Path), c.Bytes) << "a newer file is not written over";
            EXPECT_EQ(beside, QStringList{"records.json"});
            continue;
        }
        EXPECT_TRUE(write.Written) << write.Problem.toStdString();
        EXPECT_FALSE(write.Notice.isEmpty());
        EXPECT_FALSE(write.Notice.contains('\n'));
        // The damaged file lies beside the new one, byte for byte.
        ASSERT_EQ(beside.size(), 2) << beside.join(' ').toStdString();
        // value(0) gives an empty name when nothing matches, so the byte comparison fails instead
        // of the index going out of range.
        const QString aside = QFileInfo(Path).dir().filePath(beside.filter(".damaged-").value(0));
        EXPECT_EQ(ReadBytes(aside), c.Bytes);
        EXPECT_TRUE(write.Notice.contains(QDir::toNativeSeparators(aside))) << write.Notice.toStdString();
        TRecords fresh;
        AddFinishedGame(fresh, game, At(60));
        EXPECT_EQ(ReadRecordsFile(Path).Records, fresh) << "a new file with this game alone";
    }
}

TEST_F(RecordsFile, AFileThatCannotBeReadIsMovedAsideByTheNextGame)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    // Root reads a file whatever its mode; nobody reads a folder as a file.
    if (RunsAsRoot()) {
        // A folder stands where the file should be, which makes opening it fail even for root.
        ASSERT_TRUE(QDir().mkpath(Path));
    } else {
        WriteBytes(Path, RecordsToJson(SomeRecords()));
        // Write permission alone: the owner can no longer open the file for reading.
        ASSERT_TRUE(QFile::setPermissions(Path, QFileDevice::WriteOwner));
    }
    const TRecordsRead read = ReadRecordsFile(Path);
    EXPECT_EQ(read.FileState, TRecordsFileState::Unreadable);
    EXPECT_TRUE(read.Problem.contains(QDir::toNativeSeparators(Path))) << read.Problem.toStdString();
    const TRecordsWrite write = AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal("Cat", 1)}), At(0));
    EXPECT_TRUE(write.Written) << write.Problem.toStdString();
    EXPECT_FALSE(write.Notice.isEmpty());
    // Lists all kinds of entries, because under root the thing moved aside is a folder, which
    // FilesBeside would leave out.
    const QStringList aside = QFileInfo(Path).dir().entryList({"records.json.damaged-*"}, QDir::AllEntries | QDir::Hidden);
    EXPECT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadRecordsFile(Path).FileState, TRecordsFileState::Read);
}

// Two copies of the game, each with its own state, finish games at the same
// time; every game of both is in the file afterwards.
TEST_F(RecordsFile, TwoWritersAtOnceKeepEveryEntry)
{
    constexpr int GamesEach = 25;
    // Runs on two threads against the same Path. Each writer adds totals 100 to 124, which sum to
    // 2500 + 300 = 2800; a smaller sum or count would mean one writer had overwritten the other's
    // game.
    const auto play = [this](const QString& Name, int FirstMinute) {
        for (int i = 0; i < GamesEach; ++i) {
            const TRecordsWrite write =
                AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal(Name, 100 + i)}), At(FirstMinute + i));
            EXPECT_TRUE(write.Written) << write.Problem.toStdString();
        }
    };
    std::thread first(play, QStringLiteral("Ann"), 0);
    // Starting at minute 1000 keeps Bob's times, 1000 to 1024, apart from Ann's, 0 to 24.
    std::thread second(play, QStringLiteral("Bob"), 1000);
    first.join();
    second.join();

    const TRecordsRead read = ReadRecordsFile(Path);
    ASSERT_EQ(read.FileState, TRecordsFileState::Read) << read.Problem.toStdString();
    for (const char* name : {"Ann", "Bob"}) {
        const TPlayerStats* stats = StatsOf(read.Records, name);
        ASSERT_NE(stats, nullptr) << name;
        EXPECT_EQ(stats->GamesPlayed, GamesEach) << name;
        // 100 + 101 + ... + 124
        EXPECT_EQ(stats->TotalSum, qint64(GamesEach) * 100 + GamesEach * (GamesEach - 1) / 2) << name;
    }
    EXPECT_EQ(FilesBeside(), QStringList{"records.json"});
}

// The program itself, as a script runs it: no window, the tables and the
// statistics on standard output.
class RecordsCommand : public RecordsFile {
protected:
    // ExitCode stays -1 for a program that did not end normally, so it matches neither 0 nor 1,
    // the codes the tests expect.
    struct TRun {
        int ExitCode = -1;
        QString Out, Err;
    };
    TRun Run()
    {
        // Starts out empty instead of copying the caller's environment, so the user's own settings
        // and records stay out of the run. Only PATH is passed through.
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", Dir.path());
        environment.insert("XDG_DATA_HOME", Dir.path());
        environment.insert("XDG_CONFIG_HOME", Dir.path() + "/config");
        // Keeps the printed dates independent of the machine's time zone.
        environment.insert("TZ", "UTC");
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QCoreApplication::applicationDirPath() + "/quintor", {"--records"});
        // Waits up to 20 seconds. A timeout fails the test, but Run still returns whatever output
        // there is.
        EXPECT_TRUE(game.waitForFinished(20000));
        return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
                QString::fromLocal8Bit(game.readAllStandardOutput()), QString::fromLocal8Bit(game.readAllStandardError())};
    }
};

TEST_F(RecordsCommand, PrintsEmptyTablesBeforeAnyGame)
{
    const TRun run = Run();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // The text is built in this process by RecordsText and must match the program's standard
    // output exactly.
    EXPECT_EQ(run.Out, RecordsText(TRecords()));
    EXPECT_EQ(run.Out.count("No games yet."), 3) << "both tables and the players";
    EXPECT_EQ(run.Err, QString());
    EXPECT_FALSE(QFileInfo::exists(Path)) << "nothing is written";
}

TEST_F(RecordsCommand, PrintsTheStoredTablesAndEveryPlayer)
{
    const TRecords records = SomeRecords();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    WriteBytes(Path, RecordsToJson(records));
    const TRun run = Run();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, RecordsText(records));
    // Spot checks on fixed text, since comparing with RecordsText alone would not notice a mistake
    // made by RecordsText itself.
    for (const char* expected : {" 1. Ann  230  2024-05-01  players: 1", " 2. Bob  180  2024-05-01  players: 2",
                                 " 1. Ann  95  2024-05-01  players: 2", "Zoë", "Games played: 2, won 1 of 1 with others"})
        EXPECT_TRUE(run.Out.contains(QString::fromUtf8(expected))) << expected << "\n" << run.Out.toStdString();
}

TEST_F(RecordsCommand, SaysInOneLineWhenTheFileIsDamagedAndLeavesIt)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    WriteBytes(Path, "{ damaged");
    const TRun run = Run();
    EXPECT_EQ(run.ExitCode, 1);
    // Even with a damaged file the empty tables go to standard output; the complaint goes to
    // standard error and the exit code is 1.
    EXPECT_EQ(run.Out, RecordsText(TRecords()));
    EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QDir::toNativeSeparators(Path))) << run.Err.toStdString();
    EXPECT_EQ(ReadBytes(Path), QByteArray("{ damaged"));
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the tests run, because applicationDirPath needs it to find the program.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
