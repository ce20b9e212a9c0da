#include "app/ScaleFactors.h"

#include "support/QtPrinters.h"
#include "support/ScratchEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Generous: a bound on a run that must end, not a measure of speed.
constexpr int RunWaitMs = 30000;

struct TFactorCase {
    const char* Text;
    bool Usable;
};

TEST(ScaleFactors, AreNumbersFromAHalfToEight)
{
    const TFactorCase cases[] = {
        {"1", true},      {"0.5", true},   {"8", true},     {" 2 ", true},    {"1.25", true},
        {"0.49", false},  {"8.01", false}, {"0", false},    {"-1", false},    {"nan", false},
        {"inf", false},   {"1e9", false},  {"abc", false},  {"1,5", false},   {"2x", false},
    };
    for (const TFactorCase& c : cases)
        EXPECT_EQ(UsableScaleFactor(c.Text), c.Usable) << c.Text;
}

TEST(ScaleFactors, AScreenListIsUsableWhenEveryFactorInItIs)
{
    const TFactorCase cases[] = {
        {"2", true},           {"2;1", true},          {"DP-1=2;HDMI-1=1", true}, {"1.5;", true},
        {"odd=name=2", true},  {"2;0", false},         {"DP-1=1e9", false},       {"DP-1=", false},
        {"=2", false},         {"1;nan", false},
    };
    for (const TFactorCase& c : cases)
        EXPECT_EQ(UsableScreenScaleFactors(c.Text), c.Usable) << c.Text;
}

// The real program, asked for its first screen as a picture, on a screen
// large enough for any window it may make.
class ScaledStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        QFile screens(Home.path() + "/screens.json");
        ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
        screens.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 4000, "height": 3000,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }

    // Runs the game with Variable set to Value; false when it did not end
    // on its own.
    bool Run(const char* Variable, const char* Value)
    {
        QProcessEnvironment environment = ScratchEnvironment(Home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + Home.path() + "/screens.json");
        environment.insert(Variable, Value);
        Game.setProcessEnvironment(environment);
        Game.start(QCoreApplication::applicationDirPath() + "/quintor", {"--screenshot", Picture()});
        if (!Game.waitForFinished(RunWaitMs)) {
            Game.kill();
            Game.waitForFinished();
            return false;
        }
        Errors = QString::fromLocal8Bit(Game.readAllStandardError());
        return true;
    }

    QString Picture() const { return Home.path() + "/first.png"; }

    // Our lines on standard error that speak of Variable.
    QStringList LinesNaming(const char* Variable) const
    {
        QStringList lines;
        for (const QString& line : Errors.split('\n'))
            if (line.contains(QLatin1String(Variable)))
                lines << line;
        return lines;
    }

    QTemporaryDir Home;
    QProcess Game;
    QString Errors;
};

struct TScaleCase {
    const char* Variable;
    const char* Value;
};

// Qt cannot draw a window at such a factor: the program used to run on with
// none, or fail to take its picture. Now the factor is dropped, the game
// comes up at its own 800 x 600, and one line says why.
TEST_F(ScaledStart, AnUnusableFactorIsIgnoredWithOneLineAndTheGameStartsAtItsOwnSize)
{
    const TScaleCase cases[] = {
        {"QT_SCALE_FACTOR", "0"},           {"QT_SCALE_FACTOR", "nan"},  {"QT_SCALE_FACTOR", "-1"},
        {"QT_SCALE_FACTOR", "1e9"},         {"QT_SCALE_FACTOR", "abc"},  {"QT_SCALE_FACTOR", "inf"},
        {"QT_SCREEN_SCALE_FACTORS", "1e9"}, {"QT_SCREEN_SCALE_FACTORS", "big=inf"},
        {"QT_SCREEN_SCALE_FACTORS", "2;0"},
    };
    for (const TScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Variable << '=' << c.Value);
        QFile::remove(Picture());
        ASSERT_TRUE(Run(c.Variable, c.Value)) << "the game did not end";
        EXPECT_EQ(Game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Game.exitCode(), 0) << Errors.toStdString();
        EXPECT_EQ(QImage(Picture()).size(), QSize(800, 600));
        const QStringList lines = LinesNaming(c.Variable);
        ASSERT_EQ(lines.size(), 1) << Errors.toStdString();
        EXPECT_TRUE(lines.first().startsWith("Quintor: ")) << lines.first().toStdString();
        EXPECT_TRUE(lines.first().contains(QLatin1String(c.Value))) << lines.first().toStdString();
        EXPECT_FALSE(Errors.contains("QPainter")) << "Qt could not draw: " << Errors.toStdString();
    }
}

// A factor the game accepts scales its window as before, and says nothing.
TEST_F(ScaledStart, AUsableFactorStillScalesTheWindow)
{
    struct TGoodCase {
        TScaleCase Scale;
        QSize PictureSize;
    };
    const TGoodCase cases[] = {
        {{"QT_SCALE_FACTOR", "1.5"}, {1200, 900}},
        {{"QT_SCALE_FACTOR", "2"}, {1600, 1200}},
        {{"QT_SCREEN_SCALE_FACTORS", "big=1.5"}, {1200, 900}},
        {{"QT_SCREEN_SCALE_FACTORS", "2;"}, {1600, 1200}},
    };
    for (const TGoodCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Scale.Variable << '=' << c.Scale.Value);
        QFile::remove(Picture());
        ASSERT_TRUE(Run(c.Scale.Variable, c.Scale.Value)) << "the game did not end";
        EXPECT_EQ(Game.exitCode(), 0) << Errors.toStdString();
        EXPECT_EQ(QImage(Picture()).size(), c.PictureSize);
        EXPECT_EQ(LinesNaming(c.Scale.Variable), QStringList()) << Errors.toStdString();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
