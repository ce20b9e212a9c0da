// The records file at the bound, PlayersKept people, in the two ways the
// game uses it: `quintor --records` reading and printing it, and the end of
// a game adding itself (lock, read again, add, check what would be written,
// checked write). Beside each, a reference of the disk work alone on the
// same bytes: a plain read of the file, and the checked writer writing it.
// A file of many more players, as earlier versions let grow, is read too:
// its time grows with its size, not with its square. The goal is well
// under half a second for each at the bound.

#include "app/KeptFile.h"
#include "app/RecordsCommand.h"
#include "app/RecordsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

TFinishedPlayer PersonWithTotal(const QString& Name, int Total)
{
    TFinishedPlayer person;
    person.Name = Name;
    int left = Total;
    for (int c = 1; c <= CategoryCount; ++c) {
        person.Scores[c] = std::min(left, HighestCellScore);
        left -= person.Scores[c];
    }
    person.Total = Total;
    return person;
}

QDateTime At(int Minutes) { return QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).addSecs(qint64(Minutes) * 60); }

TFinishedGame GameOf(const QString& Name, int Total) { return {TGameKind::Classic, 2, {PersonWithTotal(Name, Total)}}; }

// Players people of twelve games each, full tables, as a file in a folder
// of its own; made once for each size. 14,500 of them come just under
// LargestRecordsFile.
class TRecordsAt {
public:
    explicit TRecordsAt(int Players)
    {
        TRecords regular;
        for (int game = 0; game < 12; ++game)
            AddFinishedGame(regular, GameOf(QStringLiteral("Regular"), 120 + game * 3), At(game));
        TRecords records = regular;
        records.Players.clear();
        for (int i = 0; i < Players; ++i) {
            records.Players.push_back(regular.Players[0]);
            records.Players.back().Name = QStringLiteral("Pl %1").arg(i);
        }
        Bytes = RecordsToJson(records);
        if (Bytes.size() > LargestRecordsFile)
            std::abort();
        Path = Folder.path() + QStringLiteral("/records.json");
        Reset();
    }
    void Reset() const
    {
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size())
            std::abort();
    }

    QTemporaryDir Folder;
    QString Path;
    QByteArray Bytes;
};

const TRecordsAt& RecordsOf(int Players)
{
    static std::map<int, std::unique_ptr<TRecordsAt>> made;
    std::unique_ptr<TRecordsAt>& records = made[Players];
    if (!records)
        records = std::make_unique<TRecordsAt>(Players);
    return *records;
}

void ReportSize(benchmark::State& Bench, const TRecordsAt& Records)
{
    Bench.counters["bytes"] = double(Records.Bytes.size());
    Bench.SetBytesProcessed(qint64(Bench.iterations()) * Records.Bytes.size());
}

// Reference: the file's bytes read, nothing made of them.
void BM_PlainRead(benchmark::State& Bench)
{
    const TRecordsAt& records = RecordsOf(int(Bench.range(0)));
    for (auto _ : Bench) {
        QFile file(records.Path);
        if (!file.open(QIODevice::ReadOnly))
            Bench.SkipWithError("the file cannot be opened");
        benchmark::DoNotOptimize(file.readAll());
    }
    ReportSize(Bench, records);
}
BENCHMARK(BM_PlainRead)->Arg(PlayersKept)->Arg(14500)->Unit(benchmark::kMillisecond);

// quintor --records, printed to nowhere.
void BM_PrintRecords(benchmark::State& Bench)
{
    const TRecordsAt& records = RecordsOf(int(Bench.range(0)));
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    for (auto _ : Bench)
        benchmark::DoNotOptimize(PrintRecords(records.Path, nowhere, nowhere));
    std::fclose(nowhere);
    ReportSize(Bench, records);
}
BENCHMARK(BM_PrintRecords)->Arg(PlayersKept)->Arg(14500)->Unit(benchmark::kMillisecond);

// Reference: the checked writer alone, writing the same bytes over the file.
void BM_CheckedWrite(benchmark::State& Bench)
{
    const TRecordsAt& records = RecordsOf(PlayersKept);
    for (auto _ : Bench) {
        QString why;
        if (!WriteKeptFile(records.Path, records.Bytes, &why))
            Bench.SkipWithError(qPrintable(why));
    }
    ReportSize(Bench, records);
}
BENCHMARK(BM_CheckedWrite)->Unit(benchmark::kMillisecond);

// A game of a new name ends: the file stays at the bound, one player
// making room for the newcomer each time.
void BM_AddGame(benchmark::State& Bench)
{
    const TRecordsAt& records = RecordsOf(PlayersKept);
    records.Reset();
    int game = 0;
    for (auto _ : Bench) {
        const TRecordsWrite write = AddGameToRecordsFile(records.Path, GameOf(QStringLiteral("Guest %1").arg(game), 150 + game % 100), At(100 + game));
        ++game;
        if (!write.Written)
            Bench.SkipWithError(qPrintable(write.Problem));
    }
    ReportSize(Bench, records);
}
BENCHMARK(BM_AddGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
