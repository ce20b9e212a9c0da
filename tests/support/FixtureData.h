#pragma once

#include <QString>

// Writes a complete set of small, plain pictures under Folder (which must
// exist) so that start-up and both themes can load without the generated art.
// Returns Folder with a trailing separator, ready to be a DataDir.
QString WriteFixtureData(const QString& Folder);
