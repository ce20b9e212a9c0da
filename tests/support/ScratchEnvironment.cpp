/*
 * Builds the variables for a started program from an empty set, so that of the calling process's
 * own variables PATH alone is passed on.
 */
#include "support/ScratchEnvironment.h"

#include <QtGlobal>

QProcessEnvironment ScratchEnvironment(const QString& Home)
{
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", Home);
    environment.insert("XDG_CONFIG_HOME", Home + "/config");
    environment.insert("XDG_DATA_HOME", Home + "/data");
    environment.insert("XDG_RUNTIME_DIR", Home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}
