#include "app/Languages.h"
#include "app/RecordsFile.h"
#include "support/FileFaults.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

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

using TJsonEdit = std::function<void(QJsonObject&)>;

// The records file Bytes with its root changed by Edit.
QByteArray Edited(const QByteArray& Bytes, const TJsonEdit& Edit)
{
    QJsonObject root = QJsonDocument::fromJson(Bytes).object();
    Edit(root);
    return QJsonDocument(root).toJson();
}

// The first entry of the list Key ("classic", "professional", "players")
// of a records file's root, changed by Edit.
void EditFirst(QJsonObject& Root, const char* Key, const TJsonEdit& Edit)
{
    QJsonArray list = Root[Key].toArray();
    QJsonObject first = list[0].toObject();
    Edit(first);
    list[0] = first;
    Root[Key] = list;
}

class RecordsFile : public ::testing::Test {
public:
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

    QStringList FilesBeside() const
    {
        return QFileInfo(Path).dir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString Folder() const { return QFileInfo(Path).absolutePath(); }

    // Owns the folder on disk and removes it with its contents when the fixture is destroyed,
    // after each test.
    QTemporaryDir Dir;
    QString Path;
};

TEST_F(RecordsFile, RoundTripKeepsEveryValue)
{
    const TRecords records = SomeRecords();
    QString fault;
    bool newer = true;
    EXPECT_EQ(RecordsFromJson(RecordsToJson(records), &fault, &newer), records);
    EXPECT_EQ(fault, QString());
    EXPECT_FALSE(newer);
    // Earlier versions wrote the same format indented.
    const QByteArray indented = QJsonDocument::fromJson(RecordsToJson(records)).toJson(QJsonDocument::Indented);
    EXPECT_EQ(RecordsFromJson(indented, &fault, &newer), records);
    EXPECT_EQ(fault, QString());
    EXPECT_GT(indented.size(), RecordsToJson(records).size() * 3 / 2) << "written compact";

    // Through the file: each game added as the window adds it.
    TRecords expected;
    const TFinishedGame games[] = {
        Game(TGameKind::Classic, {PersonWithTotal("Ann", 230)}),
        Game(TGameKind::Classic, {PersonWithTotal("Bob", 180, true), PersonWithTotal("Zoë", 120)}),
        Game(TGameKind::Professional, {PersonWithTotal("Ann", 95, true)}, 2),
    };
    int minute = 0;
    for (const TFinishedGame& game : games) {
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

// The loss to perfect play goes with the person's statistics; a person of
// the records' first form, or one never reviewed, has none and writes none,
// so that the file stays what an earlier version reads.
TEST_F(RecordsFile, TheLossToPerfectPlayIsKeptAndAFileWithoutItStillLoads)
{
    TRecords records = SomeRecords();
    TFinishedPlayer ann = PersonWithTotal("Ann", 200);
    ann.Loss = 12.345;
    AddFinishedGame(records, Game(TGameKind::Classic, {ann}), At(20));
    const TPlayerStats& reviewed = *StatsOf(records, "Ann");
    ASSERT_EQ(reviewed.GamesReviewed, 1);
    ASSERT_EQ(reviewed.LossHundredths, 1235);
    QString fault;
    bool newer = true;
    EXPECT_EQ(RecordsFromJson(RecordsToJson(records), &fault, &newer), records);
    EXPECT_EQ(fault, QString());

    const QJsonObject root = QJsonDocument::fromJson(RecordsToJson(records)).object();
    for (const QJsonValue& player : root["players"].toArray()) {
        const QJsonObject entry = player.toObject();
        const bool isAnn = entry["name"].toString() == "Ann";
        EXPECT_EQ(entry.contains("reviewed"), isAnn) << entry["name"].toString().toStdString();
        EXPECT_EQ(entry.contains("lossHundredths"), isAnn) << entry["name"].toString().toStdString();
    }

    // The same file as the first form wrote it: no review at all.
    QJsonObject old = root;
    EditFirst(old, "players", [](QJsonObject& Entry) {
        Entry.remove("reviewed");
        Entry.remove("lossHundredths");
    });
    TRecords expected = records;
    expected.Players[0].GamesReviewed = 0;
    expected.Players[0].LossHundredths = 0;
    EXPECT_EQ(RecordsFromJson(QJsonDocument(old).toJson(), &fault, &newer), expected);
    EXPECT_EQ(fault, QString());

    // A loss without its games, or of the wrong kind, is a damaged file.
    for (const auto& [what, edit] : std::vector<std::pair<const char*, TJsonEdit>>{
             {"half of it", [](QJsonObject& Entry) { Entry.remove("reviewed"); }},
             {"a loss that is text", [](QJsonObject& Entry) { Entry["lossHundredths"] = "12"; }},
             {"more reviewed than played", [](QJsonObject& Entry) { Entry["reviewed"] = 99; }}}) {
        QJsonObject damaged = root;
        EditFirst(damaged, "players", edit);
        RecordsFromJson(QJsonDocument(damaged).toJson(), &fault, &newer);
        EXPECT_NE(fault, QString()) << what;
    }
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
// changes nothing, and the next game leaves it as it is, byte for byte and
// alone in its folder, and is not recorded.
TEST_F(RecordsFile, DamagedUnreadableAndNewerFilesAreToldApartAndLeftAsTheyAre)
{
    const QByteArray good = RecordsToJson(SomeRecords());
    const auto edited = [&good](const TJsonEdit& Edit) { return Edited(good, Edit); };
    const auto firstPlayer = [](QJsonObject& Root, const TJsonEdit& Edit) { EditFirst(Root, "players", Edit); };
    using S = TRecordsFileState;
    struct TCase {
        const char* Description;
        QByteArray Bytes;
        S Expected;
    };
    const TCase cases[] = {
        {"an empty file", "", S::Damaged},
        {"cut short", good.left(good.size() / 2), S::Damaged},
        {"not JSON", "Ann 230\n", S::Damaged},
        {"a JSON list", "[1, 2]", S::Damaged},
        {"another program's JSON", R"({"version": 1, "players": []})", S::Damaged},
        {"no version", edited([](QJsonObject& R) { R.remove("version"); }), S::Damaged},
        {"a version in words", edited([](QJsonObject& R) { R["version"] = "one"; }), S::Damaged},
        {"version zero", edited([](QJsonObject& R) { R["version"] = 0; }), S::Damaged},
        {"a total as text", edited([](QJsonObject& R) { EditFirst(R, "classic", [](QJsonObject& E) { E["total"] = "230"; }); }),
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
        {"a date that is not one",
         edited([](QJsonObject& R) { EditFirst(R, "professional", [](QJsonObject& E) { E["ended"] = "yesterday"; }); }),
         S::Damaged},
        {"an escape in a player's name",
         edited([&](QJsonObject& R) { firstPlayer(R, [](QJsonObject& P) { P["name"] = "Ann\u001b[2J"; }); }), S::Damaged},
        {"a line break in a table's name",
         edited([](QJsonObject& R) { EditFirst(R, "classic", [](QJsonObject& E) { E["name"] = "Ann\nBob"; }); }), S::Damaged},
        {"half a surrogate pair", QByteArray(good).replace("\"Bob\"", "\"\\ud83cBob\""), S::Damaged},
        {"one name twice, once with spaces",
         edited([&](QJsonObject& R) { firstPlayer(R, [](QJsonObject& P) { P["name"] = " BOB "; }); }), S::Damaged},
        {"a newer version", edited([](QJsonObject& R) { R["version"] = RecordsFormatVersion + 1; }), S::Newer},
        {"a newer version of another shape", R"({"format": "Quintor records", "version": 7, "players": "elsewhere"})",
         S::Newer},
    };
    const TFinishedGame game = Game(TGameKind::Classic, {PersonWithTotal("Cat", 200)});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
        for (const QString& name : FilesBeside())
            QFile::remove(QFileInfo(Path).dir().filePath(name));
        ASSERT_TRUE(WriteBytes(Path, c.Bytes));

        const TRecordsRead read = ReadRecordsFile(Path);
        EXPECT_EQ(read.FileState, c.Expected);
        EXPECT_TRUE(read.Records.Empty());
        EXPECT_TRUE(read.Problem.contains(QDir::toNativeSeparators(Path))) << read.Problem.toStdString();
        EXPECT_FALSE(read.Problem.contains('\n'));
        EXPECT_EQ(ReadBytes(Path), c.Bytes) << "reading changes nothing";

        const TRecordsWrite write = AddGameToRecordsFile(Path, game, At(60));
        EXPECT_FALSE(write.Written);
        EXPECT_EQ(write.Found, c.Expected);
        EXPECT_TRUE(write.Places.empty());
        EXPECT_TRUE(write.Problem.contains(QDir::toNativeSeparators(Path))) << write.Problem.toStdString();
        EXPECT_FALSE(write.Problem.contains('\n'));
        EXPECT_EQ(ReadBytes(Path), c.Bytes) << "not written over";
        EXPECT_EQ(FilesBeside(), QStringList{"records.json"}) << "nothing moved or left beside it";
    }
}

TEST_F(RecordsFile, AFileThatCannotBeReadIsLeftAsItIsByTheNextGame)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Root reads a file whatever its mode; nobody reads a folder as a file.
    const QByteArray bytes = RecordsToJson(SomeRecords());
    if (RunsAsRoot()) {
        ASSERT_TRUE(QDir().mkpath(Path + "/inside"));
    } else {
        ASSERT_TRUE(WriteBytes(Path, bytes));
        ASSERT_TRUE(QFile::setPermissions(Path, QFileDevice::WriteOwner));
    }
    const TRecordsRead read = ReadRecordsFile(Path);
    EXPECT_EQ(read.FileState, TRecordsFileState::Unreadable);
    EXPECT_TRUE(read.Problem.contains(QDir::toNativeSeparators(Path))) << read.Problem.toStdString();
    const TRecordsWrite write = AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal("Cat", 1)}), At(0));
    EXPECT_FALSE(write.Written);
    EXPECT_EQ(write.Found, TRecordsFileState::Unreadable);
    EXPECT_TRUE(write.Problem.contains(QDir::toNativeSeparators(Path))) << write.Problem.toStdString();
    EXPECT_EQ(QFileInfo(Path).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"records.json"});
    if (RunsAsRoot()) {
        EXPECT_TRUE(QFileInfo(Path + "/inside").isDir());
    } else {
        ASSERT_TRUE(QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(ReadBytes(Path), bytes);
    }
}

// The size the reader takes is checked before anything is parsed: a file of
// exactly that size is read, one more byte of the same records is refused.
TEST_F(RecordsFile, TheLargestFileIsReadAndOneByteMoreIsRefusedUnparsed)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QByteArray bytes = RecordsToJson(SomeRecords());
    bytes.append(QByteArray(LargestRecordsFile - bytes.size(), ' '));
    ASSERT_TRUE(WriteBytes(Path, bytes));
    TRecordsRead read = ReadRecordsFile(Path);
    EXPECT_EQ(read.FileState, TRecordsFileState::Read) << read.Problem.toStdString();
    EXPECT_EQ(read.Records, SomeRecords());

    ASSERT_TRUE(WriteBytes(Path, bytes + ' '));
    read = ReadRecordsFile(Path);
    EXPECT_EQ(read.FileState, TRecordsFileState::Damaged);
    EXPECT_TRUE(read.Problem.contains("far too large")) << read.Problem.toStdString();
}

// The records of PlayersKept people at the largest values a game can make:
// names of forty letters of three bytes each, counts of 2^31 - 1, the
// lowest sums and totals (a minus sign more).
TRecords LargestRecords()
{
    constexpr int Most = std::numeric_limits<int>::max();
    // Distinct names, each of PlayerNameMaxLength ideographs.
    const auto name = [](int Index) {
        QString text(PlayerNameMaxLength, QChar(0x9F8D));
        for (int digit = 0; digit < 4; ++digit, Index /= 10)
            text[digit] = QChar(0x4E00 + Index % 10);
        return text;
    };
    TRecords records;
    for (int kind = 0; kind < GameKindCount; ++kind)
        for (int place = 0; place < HighScoreCount; ++place)
            records.HighScores[kind].push_back({name(place), HighestCellScore * CategoryCount, At(place), kind == 0 ? MaxPlayers : 2});
    for (int i = 0; i < PlayersKept; ++i) {
        TPlayerStats s;
        s.Name = name(i);
        s.GamesPlayed = s.GamesWithOthers = s.GamesWon = s.BonusReached = s.FiveOfAKinds = Most;
        s.BestTotal = LowestCellScore * CategoryCount;
        s.TotalSum = qint64(s.BestTotal) * Most;
        for (int c = 1; c <= CategoryCount; ++c) {
            s.CategorySums[c] = qint64(LowestCellScore) * Most;
            s.CategoryTimes[c] = Most;
        }
        s.RecentTotals.assign(RecentTotalsKept, s.BestTotal);
        records.Players.push_back(s);
    }
    return records;
}

// The bound on the players bounds the file: at the bound and the largest
// values, the file a game writes is well within what the reader takes, so
// that the game never writes a file it would refuse.
TEST_F(RecordsFile, AFileAtTheBoundStaysWellWithinTheLargestFile)
{
    const TRecords largest = LargestRecords();
    ASSERT_EQ(RecordsFault(largest), QString()) << "values a game could have made";
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(WriteBytes(Path, RecordsToJson(largest)));
    EXPECT_LT(QFileInfo(Path).size(), LargestRecordsFile / 4);

    const TRecordsWrite write =
        AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal(QString(PlayerNameMaxLength, QChar(0x9F8C)), 100)}), At(99));
    ASSERT_TRUE(write.Written) << write.Problem.toStdString();
    EXPECT_LT(QFileInfo(Path).size(), LargestRecordsFile / 4);
    const TRecordsRead read = ReadRecordsFile(Path);
    ASSERT_EQ(read.FileState, TRecordsFileState::Read) << read.Problem.toStdString();
    EXPECT_EQ(read.Records.Players.size(), std::size_t(PlayersKept));
    EXPECT_EQ(read.Records.Players.back().Name, QString(PlayerNameMaxLength, QChar(0x9F8C)));
}

// A file of many more players than the game now keeps, as earlier versions
// let grow to near the largest size, is read; the next game writes it back
// at the bound, keeping the newest of players who played as often, and the
// file reads again.
TEST_F(RecordsFile, AFileOfManyMorePlayersIsWrittenBackAtTheBoundAndReadAgain)
{
    constexpr int Players = 14500;
    TRecords one;
    for (int game = 0; game < 12; ++game)
        AddFinishedGame(one, Game(TGameKind::Classic, {PersonWithTotal("x", 150 + game, true)}, 2), At(game));
    TRecords many = one;
    many.Players.clear();
    for (int i = 0; i < Players; ++i) {
        many.Players.push_back(one.Players[0]);
        many.Players.back().Name = QStringLiteral("Pl %1").arg(i);
    }
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(WriteBytes(Path, RecordsToJson(many)));
    ASSERT_LT(QFileInfo(Path).size(), LargestRecordsFile);
    ASSERT_GT(QFileInfo(Path).size(), LargestRecordsFile * 9 / 10);
    TRecordsRead read = ReadRecordsFile(Path);
    ASSERT_EQ(read.FileState, TRecordsFileState::Read) << read.Problem.toStdString();
    ASSERT_EQ(read.Records.Players.size(), std::size_t(Players));

    const TRecordsWrite write = AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal("Anna", 200)}), At(60));
    ASSERT_TRUE(write.Written) << write.Problem.toStdString();
    read = ReadRecordsFile(Path);
    ASSERT_EQ(read.FileState, TRecordsFileState::Read) << read.Problem.toStdString();
    EXPECT_EQ(read.Records, write.Records);
    ASSERT_EQ(read.Records.Players.size(), std::size_t(PlayersKept));
    EXPECT_EQ(read.Records.Players.front().Name, QStringLiteral("Pl %1").arg(Players - PlayersKept + 1));
    EXPECT_EQ(read.Records.Players.back().Name, "Anna");
}

// What the writer is handed never reaches the file unless the file would
// read back: names are made plain where they are typed, and are checked here
// again.
TEST_F(RecordsFile, AGameTheFileCouldNotReadBackIsNotWritten)
{
    ASSERT_TRUE(AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal("Ann", 100)}), At(0)).Written);
    const QByteArray before = ReadBytes(Path);
    for (const QString& name : {QString("Bob\x1b[2J"), QString("Bob\rBob"), QString(PlayerNameMaxLength + 1, 'b')}) {
        SCOPED_TRACE(name.toStdString());
        const TRecordsWrite write = AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal(name, 300)}), At(1));
        EXPECT_FALSE(write.Written);
        EXPECT_TRUE(write.Places.empty());
        EXPECT_TRUE(write.Problem.contains(QDir::toNativeSeparators(Path))) << write.Problem.toStdString();
        EXPECT_EQ(ReadBytes(Path), before);
    }
}

// Each way the disk can refuse a game's record: the records stay byte for
// byte, nothing is left beside them, no place is claimed, and the one line
// names the file and the real cause. A lock that can never be made is not
// waited for.
TEST_F(RecordsFile, AGameTheDiskRefusesLeavesTheFileAndNamesTheCause)
{
    TKeptFileUnderTest records;
    records.Folder = Folder();
    records.Path = Path;
    records.LockWaitMs = 2000;   // well below the RecordsLockWaitMs another copy is waited for
    records.Write = [this](bool First, QString* Problem) {
        // Then a new best: the place it would take must not be claimed.
        const TRecordsWrite write = First ? AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal("Ann", 100)}), At(0))
                                          : AddGameToRecordsFile(Path, Game(TGameKind::Classic, {PersonWithTotal("Bob", 300)}), At(1));
        EXPECT_TRUE(write.Written || write.Places.empty());
        *Problem = write.Problem;
        return write.Written;
    };
    EXPECT_GE(ExpectEveryFaultKeepsTheOldFile(records), 3) << "the file-size and the two lock cases run everywhere";
    EXPECT_EQ(ReadRecordsFile(Path).Records.Players.size(), 1u);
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
    struct TRun {
        int ExitCode = -1;
        QString Out, Err;
    };
    // DataHome: where the records are looked for, Dir unless told;
    // Language: the desktop's language, none unless told.
    TRun Run(const QString& DataHome = {}, const QString& Language = {})
    {
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        if (!Language.isEmpty()) {
            environment.insert("LANGUAGE", Language);
            // The desktop's own number format is the C one: only the
            // language can give the decimal comma.
            environment.insert("LC_ALL", "C.UTF-8");
        }
        environment.insert("HOME", Dir.path());
        environment.insert("XDG_DATA_HOME", DataHome.isEmpty() ? Dir.path() : DataHome);
        environment.insert("XDG_CONFIG_HOME", Dir.path() + "/config");
        environment.insert("TZ", "UTC");
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QCoreApplication::applicationDirPath() + "/quintor", {"--records"});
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
    ASSERT_TRUE(WriteBytes(Path, RecordsToJson(records)));
    const TRun run = Run();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, RecordsText(records));
    for (const char* expected : {" 1. Ann  230  2024-05-01  players: 1", " 2. Bob  180  2024-05-01  players: 2",
                                 " 1. Ann  95  2024-05-01  players: 2", "Zoë", "Games played: 2, won 1 of 1 with others"})
        EXPECT_TRUE(run.Out.contains(QString::fromUtf8(expected))) << expected << "\n" << run.Out.toStdString();
}

// A German desktop is answered in German, with the German decimal comma,
// as the window would write the records.
TEST_F(RecordsCommand, SpeaksTheDesktopsLanguageAndWritesItsDecimals)
{
    const TRecords records = SomeRecords();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    ASSERT_TRUE(WriteBytes(Path, RecordsToJson(records)));
    const TRun run = Run({}, "de");
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    ASSERT_TRUE(UseTranslation("de"));
    const QString german = RecordsText(records);
    UseTranslation(QString());
    EXPECT_EQ(run.Out, german);
    // Ann's totals of 230 and 95.
    EXPECT_TRUE(run.Out.contains("Beste Summe: 230, durchschnittliche Summe: 162,5")) << run.Out.toStdString();
    EXPECT_FALSE(run.Out.contains("162.5")) << run.Out.toStdString();
}

TEST_F(RecordsCommand, SaysInOneLineWhenTheFileIsDamagedAndLeavesIt)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    ASSERT_TRUE(WriteBytes(Path, "{ damaged"));
    const TRun run = Run();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, RecordsText(TRecords()));
    EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QDir::toNativeSeparators(Path))) << run.Err.toStdString();
    EXPECT_EQ(ReadBytes(Path), QByteArray("{ damaged"));
}

TEST_F(RecordsCommand, PrintsNamesOfAnyScriptAsTheyAre)
{
    TRecords records;
    const QString names[] = {QString::fromUtf8("🎲 Zoë"), QString::fromUtf8("李小龍"), QString::fromUtf8("👩‍👩‍👧 Ünal")};
    int minute = 0;
    for (const QString& name : names)
        AddFinishedGame(records, Game(TGameKind::Classic, {PersonWithTotal(name, 100 + minute)}), At(minute++));
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(WriteBytes(Path, RecordsToJson(records)));
    const TRun run = Run();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, RecordsText(records));
    for (const QString& name : names)
        EXPECT_EQ(run.Out.count(name), 2) << "in the table and as a player: " << name.toStdString();
}

// A terminal is never sent a control character, not from a name in the
// file nor from the folder's name in the one line of the problem.
TEST_F(RecordsCommand, NeverPrintsAControlCharacter)
{
    const QString home = Dir.path() + "/data\x1b[31m\tred";
    Path = home + "/Ivel/Quintor/records.json";
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QByteArray bytes = Edited(RecordsToJson(SomeRecords()), [](QJsonObject& R) {
        EditFirst(R, "players", [](QJsonObject& P) { P["name"] = "Ann\u001b]0;title\u0007"; });
    });
    ASSERT_TRUE(WriteBytes(Path, bytes));

    const TRun run = Run(home);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, RecordsText(TRecords())) << "the file is refused as damaged";
    EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("damaged")) << run.Err.toStdString();
    for (const QString& text : {run.Out, run.Err})
        for (QChar c : text)
            EXPECT_TRUE(c == '\n' || c.category() != QChar::Other_Control) << "U+" << std::hex << int(c.unicode());
    EXPECT_EQ(ReadBytes(Path), bytes);
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the tests run, because applicationDirPath needs it to find the program.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
