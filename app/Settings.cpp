#include "app/Settings.h"

#include "app/Languages.h"
#include "app/WindowSize.h"
#include "game/PlayerNames.h"
#include "scene/DragLimits.h"
#include "view3d/AzimuthWrap.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

const std::array<const char*, SettingCount> SettingNames{
    "Theme1", "Sound", "Music", "Azimuth", "Elevation", "Scale", "ScoreX", "ScoreY",
    "DrawShadows", "Player1", "Player2", "Player3", "Player4", "Player5"};

namespace {

// A stored double is exactly this many bytes.
constexpr qsizetype DoubleBytes = 8;
// "Player1" in SettingNames; the other four names follow it.
constexpr int FirstPlayerSetting = 9;

const char* PlayerSettingName(int Player) { return SettingNames[FirstPlayerSetting + Player - 1]; }

QString FailedToGetData(const char* Name) { return QCoreApplication::translate("Settings", "Failed to get data for '%1'").arg(QLatin1String(Name)); }
QString InvalidDataType(const char* Name) { return QCoreApplication::translate("Settings", "Invalid data type for '%1'").arg(QLatin1String(Name)); }

bool IsIntegerType(const QVariant& Value)
{
    switch (Value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The INI file keeps numbers as plain text, so a number read back from disk
// is a string; one this process wrote and still caches is an integer. Both
// must give the same answer.
std::optional<std::int32_t> ReadNumber(const TStoredValues& Stored, const char* Name, QStringList& Problems)
{
    if (!Stored.contains(QLatin1String(Name))) {
        Problems << FailedToGetData(Name);
        return std::nullopt;
    }
    const QVariant value = Stored.value(QLatin1String(Name));
    if (IsIntegerType(value)) {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok && number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return std::int32_t(number);
        Problems << FailedToGetData(Name);
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::QString) {
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        const QString text = value.toString().trimmed();
        if (digits.match(text).hasMatch()) {
            bool ok = false;
            const int number = text.toInt(&ok);
            if (ok)
                return std::int32_t(number);
            // Digits that do not fit in 32 bits: more than the value can hold.
            Problems << FailedToGetData(Name);
            return std::nullopt;
        }
    }
    Problems << InvalidDataType(Name);
    return std::nullopt;
}

std::optional<bool> ReadFlag(const TStoredValues& Stored, const char* Name, QStringList& Problems)
{
    const auto number = ReadNumber(Stored, Name, Problems);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::optional<double> ReadDouble(const TStoredValues& Stored, const char* Name, QStringList& Problems)
{
    if (!Stored.contains(QLatin1String(Name))) {
        Problems << FailedToGetData(Name);
        return std::nullopt;
    }
    const QVariant value = Stored.value(QLatin1String(Name));
    if (value.typeId() != QMetaType::QByteArray) {
        Problems << InvalidDataType(Name);
        return std::nullopt;
    }
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() < DoubleBytes) {
        Problems << InvalidDataType(Name);
        return std::nullopt;
    }
    if (bytes.size() > DoubleBytes) {
        Problems << FailedToGetData(Name);
        return std::nullopt;
    }
    const double number = std::bit_cast<double>(qFromLittleEndian<quint64>(bytes.constData()));
    // A NaN or infinite camera angle or zoom would poison every projected
    // point of every frame; such bytes can only come from a damaged file.
    if (!std::isfinite(number)) {
        Problems << InvalidDataType(Name);
        return std::nullopt;
    }
    return number;
}

// Names are text; an INI line holding unquoted commas reads back as a list,
// which is still the text the user sees in the file.
std::optional<QString> ReadName(const TStoredValues& Stored, const char* Name, QStringList& Problems)
{
    if (!Stored.contains(QLatin1String(Name)))
        return QString();
    const QVariant value = Stored.value(QLatin1String(Name));
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (IsIntegerType(value))
        return value.toString();
    Problems << InvalidDataType(Name);
    return std::nullopt;
}

// A value that was read but lies outside the range the game keeps it in is
// refused like one of the wrong type: reported once, and the default used.
template <typename T, typename TInRange>
std::optional<T> InRange(std::optional<T> Value, const char* Name, TInRange Allowed, QStringList& Problems)
{
    if (Value && !Allowed(*Value)) {
        Problems << InvalidDataType(Name);
        return std::nullopt;
    }
    return Value;
}

QByteArray DoubleToBytes(double Value)
{
    QByteArray bytes(DoubleBytes, Qt::Uninitialized);
    qToLittleEndian<quint64>(std::bit_cast<quint64>(Value), bytes.data());
    return bytes;
}

// The computer's pace: missing means the usual one, as in every file from
// before the choice; a number other than the two paces is refused like a
// value of the wrong type.
TComputerSpeed ReadComputerSpeed(const TStoredValues& Stored, QStringList& Problems)
{
    if (!Stored.contains(QLatin1String(ComputerSpeedSetting)))
        return TComputerSpeed::Normal;
    const auto isSpeed = [](std::int32_t Number) { return Number == 0 || Number == 1; };
    const auto number = InRange(ReadNumber(Stored, ComputerSpeedSetting, Problems), ComputerSpeedSetting, isSpeed, Problems);
    return number.value_or(0) == 1 ? TComputerSpeed::Fast : TComputerSpeed::Normal;
}

QVariant ComputerSpeedValue(TComputerSpeed Speed)
{
    // The usual pace is what a missing value means: a player who never
    // chose keeps the file as it was.
    return Speed == TComputerSpeed::Fast ? QVariant(1) : QVariant();
}

QString ExpertSettingName(int Player) { return QStringLiteral("Expert%1").arg(Player); }

bool AnythingStored(const TStoredValues& Stored)
{
    for (const char* name : SettingNames)
        if (Stored.contains(QLatin1String(name)))
            return true;
    return false;
}

} // namespace

TSettingsLoad LoadSettings(const TStoredValues& Stored, const TWindowFrame& Frame, TOptions& Options, TPlayerView& View,
                           TNameTexts& NameTexts)
{
    TSettingsLoad result;
    // Not one of the values that tell a first run: it may come alone.
    Options.ComputerSpeed = ReadComputerSpeed(Stored, result.Problems);
    if (!AnythingStored(Stored)) {
        ApplyFirstRunValues(Options, View, Frame.ForcedScale);
        return result;
    }

    QStringList& problems = result.Problems;
    result.ClassicTheme = ReadFlag(Stored, "Theme1", problems).value_or(true);
    Options.SoundOn = ReadFlag(Stored, "Sound", problems).value_or(true);
    Options.MusicOn = ReadFlag(Stored, "Music", problems).value_or(true);
    // Every value is brought into the range the mouse keeps it in: the
    // azimuth wraps, as a drag would wrap it; the others are refused outside
    // their range, so that the sheet stays within reach and no projected
    // position or pixel sum can overflow.
    if (const auto azimuth = ReadDouble(Stored, "Azimuth", problems))
        View.Azimuth = WrapAzimuth(*azimuth);
    else
        View.Azimuth = Defaults::Azimuth;
    View.Elevation = InRange(ReadDouble(Stored, "Elevation", problems), "Elevation", ElevationInRange, problems)
                          .value_or(Defaults::Elevation);
    if (Frame.ForcedScale != 0.0)
        View.Scale = Frame.ForcedScale;
    else
        View.Scale = InRange(ReadDouble(Stored, "Scale", problems), "Scale", ScaleInRange, problems)
                          .value_or(Defaults::Scale);
    const auto sheetX = [&Frame](std::int32_t X) { return SheetXInRange(Frame, X); };
    const auto sheetY = [&Frame](std::int32_t Y) { return SheetYInRange(Frame, Y); };
    View.ScoreX = InRange(ReadNumber(Stored, "ScoreX", problems), "ScoreX", sheetX, problems).value_or(Defaults::ScoreX);
    View.ScoreY = InRange(ReadNumber(Stored, "ScoreY", problems), "ScoreY", sheetY, problems).value_or(Defaults::ScoreY);
    Options.DrawShadows = ReadFlag(Stored, "DrawShadows", problems).value_or(true);
    for (int player = 1; player <= MaxPlayers; ++player) {
        // A name of the wrong kind leaves the box with the text it has. A
        // control character (which earlier versions let a paste keep) becomes
        // a space, as it would in the box.
        if (const auto name = ReadName(Stored, PlayerSettingName(player), problems))
            NameTexts[player] = WithoutControlCharacters(*name);
    }
    return result;
}

TSettingValues SettingValues(bool ClassicTheme, const TOptions& Options, const TPlayerView& View, const TNameTexts& NameTexts)
{
    TSettingValues values{
        {QStringLiteral("Theme1"), ClassicTheme ? 1 : 0},
        {QStringLiteral("Sound"), Options.SoundOn ? 1 : 0},
        {QStringLiteral("Music"), Options.MusicOn ? 1 : 0},
        {QStringLiteral("Azimuth"), DoubleToBytes(View.Azimuth)},
        {QStringLiteral("Elevation"), DoubleToBytes(View.Elevation)},
        // The current zoom, which on a small screen is the forced one.
        {QStringLiteral("Scale"), DoubleToBytes(View.Scale)},
        {QStringLiteral("ScoreX"), View.ScoreX},
        {QStringLiteral("ScoreY"), View.ScoreY},
        {QStringLiteral("DrawShadows"), Options.DrawShadows ? 1 : 0},
    };
    for (int player = 1; player <= MaxPlayers; ++player)
        values.emplace_back(QLatin1String(PlayerSettingName(player)), NameTexts[player]);
    values.emplace_back(QLatin1String(WindowSizeSetting), WindowSizeValue(Options.WindowSizePercent));
    values.emplace_back(QLatin1String(WindowWidthSetting), WindowWidthValue(Options.WindowClient));
    values.emplace_back(QLatin1String(WindowHeightSetting), WindowHeightValue(Options.WindowClient));
    values.emplace_back(QLatin1String(WindowMaximizedSetting), WindowMaximizedValue(Options.WindowMaximized));
    values.emplace_back(QLatin1String(LanguageSetting), LanguageValue(Options.Language));
    values.emplace_back(QLatin1String(ComputerSpeedSetting), ComputerSpeedValue(Options.ComputerSpeed));
    return values;
}

TExpertSeatsLoad ReadExpertSeats(const TStoredValues& Stored)
{
    TExpertSeatsLoad result;
    const auto isFlag = [](std::int32_t Number) { return Number == 0 || Number == 1; };
    for (int player = 1; player <= MaxPlayers; ++player) {
        const QString name = ExpertSettingName(player);
        if (!Stored.contains(name))
            continue;
        const QByteArray latin = name.toLatin1();
        const auto number = InRange(ReadNumber(Stored, latin.constData(), result.Problems), latin.constData(), isFlag,
                                    result.Problems);
        result.Seats[player] = number.value_or(0) == 1;
    }
    return result;
}

void AddExpertSeatValues(TSettingValues& Values, const TExpertSeats& Seats)
{
    for (int player = 1; player <= MaxPlayers; ++player)
        Values.emplace_back(ExpertSettingName(player), Seats[player] ? QVariant(1) : QVariant());
}

bool SaveSettings(const TSettingValues& Values, QSettings& Settings)
{
    for (const auto& [name, value] : Values) {
        if (value.isValid())
            Settings.setValue(name, value);
        else
            Settings.remove(name);
    }
    Settings.sync();
    // A file that was damaged when read keeps FormatError after a good write;
    // only an access error means the values did not reach the disk.
    return Settings.status() != QSettings::AccessError;
}
