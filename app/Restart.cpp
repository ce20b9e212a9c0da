#include "app/Restart.h"

#include <QProcess>

QStringList RestartArguments(const QStringList& Arguments)
{
    const QString options = QStringLiteral("--") + QLatin1String(OptionsScreenOption);
    QStringList result;
    for (int i = 0; i < Arguments.size(); ++i) {
        const QString& argument = Arguments[i];
        if (argument == QLatin1String("--screenshot")) {
            ++i;   // and its file
            continue;
        }
        if (argument.startsWith(QLatin1String("--screenshot=")) || argument == options)
            continue;
        result << argument;
    }
    result << options;
    return result;
}

QProcessEnvironment RestartEnvironment(QProcessEnvironment Environment, const std::optional<QByteArray>& DesktopScale)
{
    const QString name = QStringLiteral("QT_SCALE_FACTOR");
    if (DesktopScale)
        Environment.insert(name, QString::fromLocal8Bit(*DesktopScale));
    else
        Environment.remove(name);
    return Environment;
}

bool StartRestart(const TRestart& Restart, QString* Problem)
{
    QProcess process;
    process.setProgram(Restart.Program);
    process.setArguments(Restart.Arguments);
    process.setWorkingDirectory(Restart.WorkingDirectory);
    process.setProcessEnvironment(Restart.Environment);
    // Its output goes where this game's went.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    if (process.startDetached())
        return true;
    if (Problem)
        *Problem = QStringLiteral("\"%1\": %2").arg(Restart.Program, process.errorString());
    return false;
}
