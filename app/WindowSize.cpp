#include "app/WindowSize.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QtGlobal>
#include <algorithm>

namespace {

// The client every frame is drawn in, in logical pixels, whatever the window
// size: a larger size scales the whole application (ApplyWindowSize) rather
// than the layout, so each size's window is this client times its percentage.
constexpr int LogicalClientW = 800;
constexpr int LogicalClientH = 600;

bool IsWindowSize(int Percent)
{
    return std::find(WindowSizePercents.begin(), WindowSizePercents.end(), Percent) != WindowSizePercents.end();
}

} // namespace

TWindowSizeLoad ReadWindowSize(const TStoredValues& Stored)
{
    TWindowSizeLoad load;
    const QString name = QLatin1String(WindowSizeSetting);
    if (!Stored.contains(name))
        return load;
    // The INI file keeps numbers as text; a value this process wrote is
    // still an integer.
    bool ok = false;
    const int percent = Stored.value(name).toString().trimmed().toInt(&ok);
    if (!ok)
        load.Problem = QCoreApplication::translate("Settings", "Invalid data type for '%1'").arg(name);
    else if (!IsWindowSize(percent))
        load.Problem = QCoreApplication::translate("Settings", "Unsupported window size %1 % for '%2'; the window keeps 100 %").arg(percent).arg(name);
    else
        load.Percent = percent;
    return load;
}

QVariant WindowSizeValue(int Percent)
{
    // 100 % is what a missing value means; storing nothing for it keeps the
    // settings of a player who never chose a size as they always were.
    return Percent == 100 ? QVariant() : QVariant(Percent);
}

void WriteWindowSize(QSettings& Settings, int Percent)
{
    if (const QVariant value = WindowSizeValue(Percent); value.isValid())
        Settings.setValue(QLatin1String(WindowSizeSetting), value);
    else
        Settings.remove(QLatin1String(WindowSizeSetting));
}

double ApplyWindowSize(int Percent)
{
    const double factor = IsWindowSize(Percent) ? Percent / 100.0 : 1.0;
    if (factor == 1.0)
        return factor;
    bool ok = false;
    const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ok && desktop > 0 ? desktop * factor : factor));
    return factor;
}

std::array<bool, WindowSizeCount> WindowSizesThatFit(QSize Available, QMargins Frame, int Applied)
{
    std::array<bool, WindowSizeCount> fits{};
    for (int choice = 0; choice < WindowSizeCount; ++choice) {
        // Logical pixels of the running application are Applied % device
        // pixels; a window of another size is measured in them.
        const double scale = double(WindowSizePercents[choice]) / Applied;
        const double w = LogicalClientW * scale + Frame.left() + Frame.right();
        const double h = LogicalClientH * scale + Frame.top() + Frame.bottom();
        fits[choice] = w <= Available.width() && h <= Available.height();
    }
    return fits;
}

int FittingWindowSize(int Stored, QSize Available, QMargins Frame)
{
    const std::array<bool, WindowSizeCount> fits = WindowSizesThatFit(Available, Frame, 100);
    int chosen = WindowSizePercents[0];
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        if (fits[choice] && WindowSizePercents[choice] <= Stored)
            chosen = WindowSizePercents[choice];
    return chosen;
}
