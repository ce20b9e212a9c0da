#include "app/ScaleFactors.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace {

constexpr const char* ScaleFactorVariable = "QT_SCALE_FACTOR";
constexpr const char* ScreenScaleFactorsVariable = "QT_SCREEN_SCALE_FACTORS";

} // namespace

bool UsableScaleFactor(QByteArrayView Text)
{
    bool ok = false;
    // The reading Qt makes of the variable, so that the factor judged is
    // the factor Qt would use.
    const double factor = Text.toByteArray().toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= LeastScaleFactor && factor <= GreatestScaleFactor;
}

bool UsableScreenScaleFactors(QByteArrayView Text)
{
    for (const QByteArray& entry : Text.toByteArray().split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        // "name=factor"; a name may hold '=' itself, the factor cannot.
        const qsizetype equals = entry.lastIndexOf('=');
        if (!UsableScaleFactor(equals > 0 ? QByteArrayView(entry).sliced(equals + 1) : QByteArrayView(entry)))
            return false;
    }
    return true;
}

std::vector<TUnusableScale> UnusableScaleVariables()
{
    struct TVariable {
        const char* Name;
        bool (*Usable)(QByteArrayView);
    };
    const TVariable variables[] = {{ScaleFactorVariable, UsableScaleFactor},
                                   {ScreenScaleFactorsVariable, UsableScreenScaleFactors}};
    std::vector<TUnusableScale> unusable;
    for (const TVariable& variable : variables) {
        const QByteArray value = qgetenv(variable.Name);
        if (!value.trimmed().isEmpty() && !variable.Usable(value))
            unusable.push_back({variable.Name, value});
    }
    return unusable;
}

QString UnusableScaleLine(const TUnusableScale& Unusable)
{
    // Shown as it was set, but on one line whatever it holds.
    QString value = QString::fromLocal8Bit(Unusable.Value);
    for (QChar& letter : value)
        if (!letter.isPrint())
            letter = QChar::ReplacementCharacter;
    //: Standard error, when the game starts. %1 is the environment variable's
    //: name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers
    //: written as the variable needs them, with a point.
    return QCoreApplication::translate("CommandLine", "%1=\"%2\" is ignored: a scale factor is a number from %3 to %4")
        .arg(QString::fromLatin1(Unusable.Variable), value, QString::number(LeastScaleFactor), QString::number(GreatestScaleFactor));
}
