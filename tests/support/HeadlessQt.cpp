#include <QByteArray>
#include <QtGlobal>

// Every test runs without a display. CTest also starts each test executable
// once just to list its tests, without the test's own environment, so the
// platform is chosen here, before main, unless the caller chose one.
namespace {
const bool HeadlessPlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    return true;
}();
}
