#include "app/RecordsFile.h"

#include "app/KeptFile.h"
#include "rules/JsonReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

#include <limits>

namespace {

const char* const FormatName = "Quintor records";
const char* const KindKeys[GameKindCount] = {"classic", "professional"};

// The records' words for a value that is not what it should be, by the key
// it stands under; the first fault is the file's (rules/JsonReader.h).
qint64 Number(TJsonReader& Reader, const QJsonValue& Value, const char* Key, qint64 Least, qint64 Most)
{
    return Reader.Whole(Value, Least, Most, Least, [&] {
        return QCoreApplication::translate("Records", "\"%1\" is not a whole number from %2 to %3").arg(QLatin1String(Key)).arg(Least).arg(Most);
    });
}

qint64 Int(TJsonReader& Reader, const QJsonObject& Object, const char* Key, qint64 Least, qint64 Most)
{
    return Number(Reader, Object.value(QLatin1String(Key)), Key, Least, Most);
}

QString Text(TJsonReader& Reader, const QJsonObject& Object, const char* Key)
{
    return Reader.Text(Object.value(QLatin1String(Key)), [&] {
        return QCoreApplication::translate("Records", "\"%1\" is not a text").arg(QLatin1String(Key));
    });
}

QJsonArray Array(TJsonReader& Reader, const QJsonObject& Object, const char* Key)
{
    return Reader.List(Object.value(QLatin1String(Key)), TJsonReader::AnySize, [&] {
        return QCoreApplication::translate("Records", "\"%1\" is not a list").arg(QLatin1String(Key));
    });
}

QJsonObject Entry(TJsonReader& Reader, const QJsonValue& Value, const char* What)
{
    return Reader.Object(Value, [&] {
        return QCoreApplication::translate("Records", "an entry of \"%1\" is not an object").arg(QLatin1String(What));
    });
}

// Counts and sums fit in 32 bits for any number of games a person can play;
// the cross-checks of RecordsFault bound them tighter.
constexpr qint64 CountMost = std::numeric_limits<int>::max();
constexpr qint64 SumMost = qint64(1) << 50;

THighScore ReadHighScore(TJsonReader& Reader, const QJsonObject& Entry)
{
    THighScore score;
    score.Name = Text(Reader, Entry, "name");
    score.Total = int(Int(Reader, Entry, "total", -CountMost, CountMost));
    const QString ended = Text(Reader, Entry, "ended");
    score.Ended = QDateTime::fromString(ended, Qt::ISODate).toUTC();
    score.PlayerCount = int(Int(Reader, Entry, "players", 1, MaxPlayers));
    return score;
}

TPlayerStats ReadStats(TJsonReader& Reader, const QJsonObject& Entry)
{
    TPlayerStats s;
    s.Name = Text(Reader, Entry, "name");
    s.GamesPlayed = int(Int(Reader, Entry, "played", 0, CountMost));
    s.GamesWithOthers = int(Int(Reader, Entry, "withOthers", 0, CountMost));
    s.GamesWon = int(Int(Reader, Entry, "won", 0, CountMost));
    s.BestTotal = int(Int(Reader, Entry, "best", -CountMost, CountMost));
    s.TotalSum = Int(Reader, Entry, "totalSum", -SumMost, SumMost);
    s.BonusReached = int(Int(Reader, Entry, "bonusReached", 0, CountMost));
    s.FiveOfAKinds = int(Int(Reader, Entry, "fiveOfAKinds", 0, CountMost));
    const QJsonArray sums = Array(Reader, Entry, "categorySums");
    const QJsonArray times = Array(Reader, Entry, "categoryTimes");
    if (sums.size() != CategoryCount || times.size() != CategoryCount)
        Reader.Fail(QCoreApplication::translate("Records", "a player has not twelve categories"));
    for (int c = 1; c <= CategoryCount && c <= sums.size() && c <= times.size(); ++c) {
        s.CategorySums[c] = Number(Reader, sums[c - 1], "categorySums", -SumMost, SumMost);
        s.CategoryTimes[c] = int(Number(Reader, times[c - 1], "categoryTimes", 0, CountMost));
    }
    // Records of earlier versions hold no review: none of their games was reviewed.
    if (Entry.contains(QLatin1String("reviewed")) || Entry.contains(QLatin1String("lossHundredths"))) {
        s.GamesReviewed = int(Int(Reader, Entry, "reviewed", 0, CountMost));
        s.LossHundredths = Int(Reader, Entry, "lossHundredths", 0, SumMost);
    }
    const QJsonArray recent = Array(Reader, Entry, "recentTotals");
    for (const QJsonValue& total : recent)
        s.RecentTotals.push_back(int(Number(Reader, total, "recentTotals", -CountMost, CountMost)));
    return s;
}

TRecordsRead Outcome(TRecordsFileState State, TRecords Records, QString Problem)
{
    return {State, std::move(Records), std::move(Problem)};
}

QString FarTooLarge() { return QCoreApplication::translate("Records", "it is far too large"); }

// Why Bytes, about to be written, would be refused when read; empty when
// they would be read as they are meant.
QString WrittenFault(const QByteArray& Bytes)
{
    if (Bytes.size() > LargestRecordsFile)
        return FarTooLarge();
    QString fault;
    bool newer = false;
    RecordsFromJson(Bytes, &fault, &newer);
    return fault;
}

} // namespace

QString UserRecordsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records.json");
}

QByteArray RecordsToJson(const TRecords& Records)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(FormatName));
    root.insert(QStringLiteral("version"), RecordsFormatVersion);
    for (int kind = 0; kind < GameKindCount; ++kind) {
        QJsonArray table;
        for (const THighScore& score : Records.HighScores[kind])
            table.append(QJsonObject{{"name", score.Name},
                                     {"total", score.Total},
                                     {"ended", score.Ended.toUTC().toString(Qt::ISODate)},
                                     {"players", score.PlayerCount}});
        root.insert(QLatin1String(KindKeys[kind]), table);
    }
    QJsonArray players;
    for (const TPlayerStats& s : Records.Players) {
        QJsonArray sums, times, recent;
        for (int c = 1; c <= CategoryCount; ++c) {
            sums.append(double(s.CategorySums[c]));
            times.append(s.CategoryTimes[c]);
        }
        for (int total : s.RecentTotals)
            recent.append(total);
        QJsonObject player{{"name", s.Name},
                           {"played", s.GamesPlayed},
                           {"withOthers", s.GamesWithOthers},
                           {"won", s.GamesWon},
                           {"best", s.BestTotal},
                           {"totalSum", double(s.TotalSum)},
                           {"bonusReached", s.BonusReached},
                           {"fiveOfAKinds", s.FiveOfAKinds},
                           {"categorySums", sums},
                           {"categoryTimes", times},
                           {"recentTotals", recent}};
        if (s.GamesReviewed > 0) {
            player.insert(QStringLiteral("reviewed"), s.GamesReviewed);
            player.insert(QStringLiteral("lossHundredths"), double(s.LossHundredths));
        }
        players.append(player);
    }
    root.insert(QStringLiteral("players"), players);
    // Compact: indented, the same records take three times the room.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

TRecords RecordsFromJson(const QByteArray& Bytes, QString* Fault, bool* Newer)
{
    *Newer = false;
    const TJsonFile file = ParseJsonFile(Bytes, QLatin1String(FormatName));
    if (file.State == TJsonFile::NotJson) {
        *Fault = QCoreApplication::translate("Records", "not JSON (%1 at byte %2)").arg(file.Error.errorString()).arg(file.Error.offset);
        return {};
    }
    if (file.State == TJsonFile::OtherFormat) {
        *Fault = QCoreApplication::translate("Records", "not a records file");
        return {};
    }
    const QJsonObject& root = file.Root;
    TJsonReader reader;
    const qint64 version = Int(reader, root, "version", 1, CountMost);
    if (reader.Faulty()) {
        *Fault = reader.Fault();
        return {};
    }
    // A later format may hold anything; it is the later game's to read.
    if (version > RecordsFormatVersion) {
        *Newer = true;
        return {};
    }
    TRecords records;
    for (int kind = 0; kind < GameKindCount; ++kind)
        for (const QJsonValue& entry : Array(reader, root, KindKeys[kind]))
            records.HighScores[kind].push_back(ReadHighScore(reader, Entry(reader, entry, KindKeys[kind])));
    for (const QJsonValue& entry : Array(reader, root, "players"))
        records.Players.push_back(ReadStats(reader, Entry(reader, entry, "players")));
    *Fault = reader.Faulty() ? reader.Fault() : RecordsFault(records);
    return Fault->isEmpty() ? records : TRecords();
}

TRecordsRead ReadRecordsFile(const QString& Path)
{
    const QFileInfo info(Path);
    if (!info.exists())
        return {};
    QFile file(Path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Outcome(TRecordsFileState::Unreadable, {},
                       QCoreApplication::translate("Records", "The records file %1 cannot be read: %2").arg(QuotedPath(Path), info.isFile() ? file.errorString() : QCoreApplication::translate("Records", "not a file")));
    const QString damaged = QCoreApplication::translate("Records", "The records file %1 is damaged: %2");
    if (file.size() > LargestRecordsFile)
        return Outcome(TRecordsFileState::Damaged, {}, damaged.arg(QuotedPath(Path), FarTooLarge()));
    // One byte more than allowed tells a file that grew since its size was
    // taken; nothing larger is ever held in memory.
    const QByteArray bytes = file.read(LargestRecordsFile + 1);
    if (file.error() != QFileDevice::NoError)
        return Outcome(TRecordsFileState::Unreadable, {},
                       QCoreApplication::translate("Records", "The records file %1 cannot be read: %2").arg(QuotedPath(Path), file.errorString()));
    if (bytes.size() > LargestRecordsFile)
        return Outcome(TRecordsFileState::Damaged, {}, damaged.arg(QuotedPath(Path), FarTooLarge()));
    QString fault;
    bool newer = false;
    TRecords records = RecordsFromJson(bytes, &fault, &newer);
    if (newer)
        return Outcome(TRecordsFileState::Newer, {},
                       QCoreApplication::translate("Records", "The records file %1 is from a newer version of Quintor and is left as it is").arg(QuotedPath(Path)));
    if (!fault.isEmpty())
        return Outcome(TRecordsFileState::Damaged, {}, damaged.arg(QuotedPath(Path), fault));
    return Outcome(TRecordsFileState::Read, std::move(records), {});
}

TRecordsWrite AddGameToRecordsFile(const QString& Path, const TFinishedGame& Game, const QDateTime& Ended)
{
    TRecordsWrite result;
    const QString folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(folder)) {
        result.Problem = QCoreApplication::translate("Records", "This game is not recorded: the folder %1 cannot be made").arg(QuotedPath(folder));
        return result;
    }
    QLockFile lock(Path + QStringLiteral(".lock"));
    if (QString why; !LockKeptFile(lock, Path, RecordsLockWaitMs, &why)) {
        result.Problem = QCoreApplication::translate("Records", "This game is not recorded in %1: %2").arg(QuotedPath(Path), why);
        return result;
    }

    // Read again under the lock: another copy may have added its games
    // since this one last looked.
    const TRecordsRead read = ReadRecordsFile(Path);
    result.Found = read.FileState;
    if (read.FileState != TRecordsFileState::Missing && read.FileState != TRecordsFileState::Read) {
        // Newer, damaged or unreadable: what it holds is not this game's to
        // replace, and a new file in its place would hide it.
        result.Problem = QCoreApplication::translate("Records", "This game is not recorded: %1").arg(read.Problem);
        return result;
    }
    result.Records = read.Records;

    TRecords updated = result.Records;
    const std::vector<TNewRecord> places = AddFinishedGame(updated, Game, Ended);
    const QByteArray bytes = RecordsToJson(updated);
    // A name that is not plain, or a value no game makes, would have the
    // next read refuse the whole file.
    if (const QString fault = WrittenFault(bytes); !fault.isEmpty()) {
        result.Problem = QCoreApplication::translate("Records", "This game is not recorded in %1: the records would not read back: %2").arg(QuotedPath(Path), fault);
        return result;
    }
    // QSaveFile alone is not enough here: on a nearly full disk its commit
    // renamed a file whose buffered write had failed, leaving the records
    // empty.
    if (QString why; !WriteKeptFile(Path, bytes, &why)) {
        result.Problem = QCoreApplication::translate("Records", "This game is not recorded: %1 cannot be written: %2").arg(QuotedPath(Path), why);
        return result;
    }
    result.Written = true;
    result.Records = std::move(updated);
    result.Places = places;
    return result;
}
