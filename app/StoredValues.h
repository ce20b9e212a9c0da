#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>

// Values as a settings file holds them, by name; a name that is not stored
// is not in the map. Numbers read back from a file are text, while those
// this process wrote and QSettings still caches are numbers: every reader
// of a value takes both.
using TStoredValues = QMap<QString, QVariant>;

// Every value Settings holds below the group it has selected, those of
// groups within it as "Group/Name".
inline TStoredValues StoredValuesIn(const QSettings& Settings)
{
    TStoredValues values;
    for (const QString& key : Settings.allKeys())
        values.insert(key, Settings.value(key));
    return values;
}
