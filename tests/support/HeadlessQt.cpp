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

// Every test reads the English texts, whatever language the machine that
// runs it speaks; a test that wants another chooses it itself. The games
// the tests start inherit the same.
const bool EnglishChosen = [] {
    qputenv("LANGUAGE", QByteArray("en"));
    qputenv("LC_ALL", QByteArray("C.UTF-8"));
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", QByteArray("C.UTF-8"));
    return true;
}();
}
