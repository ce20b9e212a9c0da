#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment of the real program started by a test: a home of its own
// (settings, data and runtime folders below Home) and no display, so that a
// run never touches the user's own files.
QProcessEnvironment ScratchEnvironment(const QString& Home);
