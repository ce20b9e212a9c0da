#include "app/WindowSize.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace {

// The client every frame is laid out in, in scene pixels, whatever the window
// size: a larger window shows the same scene at more device pixels, so each
// size's window is this client times its percentage.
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

QSize PresetClientSize(int Percent)
{
    return QSize(LogicalClientW * Percent / 100, LogicalClientH * Percent / 100);
}

namespace {

// A side kept in the settings: a whole number within Least and Greatest.
std::optional<int> ReadSide(const TStoredValues& Stored, const char* Name, int Least, int Greatest, QStringList& Problems)
{
    const QString name = QLatin1String(Name);
    if (!Stored.contains(name))
        return std::nullopt;
    bool ok = false;
    const int side = Stored.value(name).toString().trimmed().toInt(&ok);
    if (!ok) {
        Problems << QCoreApplication::translate("Settings", "Invalid data type for '%1'").arg(name);
        return std::nullopt;
    }
    if (side < Least || side > Greatest) {
        //: A settings value out of range, when the game starts. %1 is the number stored, %2 the value's name.
        Problems << QCoreApplication::translate("Settings", "Unsupported window side %1 for '%2'; the window opens at its chosen size")
                        .arg(side)
                        .arg(name);
        return std::nullopt;
    }
    return side;
}

} // namespace

TWindowPlaceLoad ReadWindowPlace(const TStoredValues& Stored)
{
    TWindowPlaceLoad load;
    const std::optional<int> w = ReadSide(Stored, WindowWidthSetting, LeastClientSize.width(), GreatestClientSize.width(), load.Problems);
    const std::optional<int> h = ReadSide(Stored, WindowHeightSetting, LeastClientSize.height(), GreatestClientSize.height(), load.Problems);
    if (w && h)
        load.Client = QSize(*w, *h);
    if (const std::optional<int> maximized = ReadSide(Stored, WindowMaximizedSetting, 0, 1, load.Problems))
        load.Maximized = *maximized == 1;
    return load;
}

QVariant WindowWidthValue(QSize Client) { return Client.isValid() ? QVariant(Client.width()) : QVariant(); }
QVariant WindowHeightValue(QSize Client) { return Client.isValid() ? QVariant(Client.height()) : QVariant(); }
// Only a maximised window is stored as such: a settings file from before
// the window could be resized stays as it was.
QVariant WindowMaximizedValue(bool Maximized) { return Maximized ? QVariant(1) : QVariant(); }

QSize StartingClientSize(QSize Kept, int StoredPercent, QSize Available, QMargins Frame)
{
    if (Kept.isValid() && Kept.width() + Frame.left() + Frame.right() <= Available.width()
        && Kept.height() + Frame.top() + Frame.bottom() <= Available.height())
        return Kept;
    return PresetClientSize(FittingWindowSize(StoredPercent, Available, Frame));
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
