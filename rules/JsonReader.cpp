#include "rules/JsonReader.h"

#include <QJsonDocument>

TJsonFile ParseJsonFile(const QByteArray& Bytes, QLatin1String Format)
{
    TJsonFile file;
    const QJsonDocument document = QJsonDocument::fromJson(Bytes, &file.Error);
    if (file.Error.error != QJsonParseError::NoError)
        return file;
    file.State = TJsonFile::OtherFormat;
    if (!document.isObject() || document.object().value(QLatin1String("format")).toString() != Format)
        return file;
    file.State = TJsonFile::Read;
    file.Root = document.object();
    return file;
}
