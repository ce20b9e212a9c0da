#include "app/RecordsCommand.h"

#include "app/RecordsFile.h"
#include "game/PlayerNames.h"

int PrintRecords(const QString& Path, std::FILE* Out, std::FILE* Err)
{
    const TRecordsRead read = ReadRecordsFile(Path);
    std::fputs(RecordsText(read.Records).toLocal8Bit().constData(), Out);
    std::fflush(Out);
    if (read.Problem.isEmpty())
        return 0;
    // The problem names the file, whose path may hold anything a folder's
    // name can: a terminal is given none of its control characters.
    std::fprintf(Err, "Quintor: %s\n", WithoutControlCharacters(read.Problem).toLocal8Bit().constData());
    return 1;
}
