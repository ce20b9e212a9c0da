#include "app/RecordsCommand.h"

#include "app/RecordsFile.h"

int PrintRecords(const QString& Path, std::FILE* Out, std::FILE* Err)
{
    const TRecordsRead read = ReadRecordsFile(Path);
    std::fputs(RecordsText(read.Records).toLocal8Bit().constData(), Out);
    std::fflush(Out);
    if (read.Problem.isEmpty())
        return 0;
    std::fprintf(Err, "Quintor: %s\n", read.Problem.toLocal8Bit().constData());
    return 1;
}
