#include "app/MainForm.h"
#include "app/WindowSize.h"
#include "controls/ImageButton.h"
#include "rules/GameFlow.h"
#include "scene/ControlLayout.h"
#include "scene/MenuScreens.h"
#include "support/FixtureData.h"
#include "support/TestState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowSizeSettings : public ::testing::Test {
protected:
    QTemporaryDir Folder;
    QString File() const { return Folder.filePath("Quintor.ini"); }
};

TEST_F(WindowSizeSettings, ReadsTheSizesItKnowsAndReportsAnythingElse)
{
    static const struct {
        const char* Stored;   // nullptr: no value
        int Percent;
        bool Problem;
    } cases[] = {
        {nullptr, 100, false}, {"100", 100, false}, {"150", 150, false}, {"200", 200, false},
        {" 150 ", 150, false}, {"120", 100, true},  {"0", 100, true},    {"-200", 100, true},
        {"big", 100, true},    {"", 100, true},     {"1.5", 100, true},
    };
    for (const auto& c : cases) {
        QSettings settings(File(), QSettings::IniFormat);
        settings.clear();
        if (c.Stored)
            settings.setValue(WindowSizeSetting, QString::fromLatin1(c.Stored));
        settings.sync();
        QSettings reread(File(), QSettings::IniFormat);
        const TWindowSizeLoad load = ReadWindowSize(StoredValuesIn(reread));
        EXPECT_EQ(load.Percent, c.Percent) << (c.Stored ? c.Stored : "(none)");
        EXPECT_EQ(!load.Problem.isEmpty(), c.Problem) << (c.Stored ? c.Stored : "(none)");
        if (c.Problem)
            EXPECT_TRUE(load.Problem.contains(WindowSizeSetting)) << qPrintable(load.Problem);
    }
}

TEST_F(WindowSizeSettings, AChosenSizeIsStoredAndTheUsualOneLeavesNothing)
{
    for (int percent : WindowSizePercents) {
        {
            QSettings settings(File(), QSettings::IniFormat);
            WriteWindowSize(settings, percent);
        }
        QSettings reread(File(), QSettings::IniFormat);
        EXPECT_EQ(ReadWindowSize(StoredValuesIn(reread)).Percent, percent);
        EXPECT_EQ(reread.contains(WindowSizeSetting), percent != 100) << percent;
    }
}

TEST(WindowSizeFit, OffersTheSizesThatFitTheAvailableArea)
{
    const QMargins caption(1, 30, 1, 1);
    static const struct {
        QSize Available;
        int Applied;
        std::array<bool, WindowSizeCount> Fits;
    } cases[] = {
        {{2560, 1560}, 100, {true, true, true}},
        {{1920, 1050}, 100, {true, true, false}},    // 1600 x 1200 is too tall
        {{1280, 770}, 100, {true, false, false}},
        {{1024, 738}, 100, {true, false, false}},
        {{800, 600}, 100, {false, false, false}},    // no room for the frame
        // Measured in the logical pixels of a game already at 200 %.
        {{1280, 780}, 200, {true, true, true}},
        {{960, 525}, 200, {true, true, false}},
        // At 150 %: 2560 x 1440 device pixels, then 1920 x 1080.
        {{1706, 940}, 150, {true, true, true}},
        {{1280, 700}, 150, {true, true, false}},     // 1920 x 1080 device pixels
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowSizesThatFit(c.Available, caption, c.Applied), c.Fits)
            << c.Available.width() << "x" << c.Available.height() << " at " << c.Applied;
}

TEST(WindowSizeFit, AStoredSizeTheScreenCannotHoldStartsAtTheLargestThatFits)
{
    static const struct {
        int Stored;
        QSize Available;
        int Started;
    } cases[] = {
        {200, {2560, 1400}, 200},
        {200, {1920, 1050}, 150},   // stored on a larger monitor
        {200, {1024, 738}, 100},
        {150, {1024, 738}, 100},
        {150, {2560, 1400}, 150},   // never larger than the choice
        {100, {2560, 1400}, 100},
        {200, {640, 480}, 100},     // nothing fits: the usual size, shrunk as ever
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittingWindowSize(c.Stored, c.Available, UsualWindowFrame), c.Started)
            << c.Stored << " % on " << c.Available.width() << "x" << c.Available.height();
}

TEST(WindowSizeRow, IsOfferedOnlyWhenThereIsAChoice)
{
    TGameState state;
    InitTestState(state);
    EXPECT_FALSE(WindowSizeRowShown(state.Options));
    state.Options.WindowSizeOffered = {true, false, false};
    EXPECT_FALSE(WindowSizeRowShown(state.Options));
    state.Options.WindowSizeOffered = {true, true, false};
    EXPECT_TRUE(WindowSizeRowShown(state.Options));
}

TEST(WindowSizeRow, CaptionsTheSizesOnTheOptionsScreenOnly)
{
    auto draw = [](std::array<bool, WindowSizeCount> Offered, int Screen) {
        TGameState state;
        InitTestState(state);
        state.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
        state.Theme.MenuBackground.fill(Qt::white);
        state.Options.WindowSizeOffered = Offered;
        state.Menu.MenuScreen = std::uint8_t(Screen);
        ComposeMenuFrame(state);
        return state.Frame.BackBuffer;
    };
    const std::array<bool, WindowSizeCount> none{}, one{true, false, false}, two{true, true, false};
    // Qt draws a glyph a little differently the first time it meets it:
    // meet them all before comparing.
    for (int screen = msMain; screen <= msAbout; ++screen) {
        draw(none, screen);
        draw(two, screen);
    }
    const QImage plain = draw(none, msOptions);
    EXPECT_TRUE(draw(one, msOptions) == plain) << "one size is no choice: the screen stays as it was";
    const QImage offered = draw(two, msOptions);
    EXPECT_FALSE(offered == plain);
    // The captions stand in the row of the boxes, and nowhere else.
    const QRect row(0, Layout::WindowSizeBtn(0).top(), 800, Layout::CheckSize);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (offered.pixel(x, y) != plain.pixel(x, y))
                ASSERT_TRUE(row.contains(x, y)) << x << "," << y;
    const QRect third = Layout::WindowSizeBtn(2).translated(Layout::CaptionGap, 0).adjusted(0, 0, 40, 0);
    EXPECT_TRUE(offered.copy(third) == plain.copy(third)) << "200 % was not offered";
    for (int screen : {msMain, msClassicSetup, msAbout})
        EXPECT_TRUE(draw(two, screen) == draw(none, screen)) << "screen " << screen;
}

class WindowSizeForm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Folder.isValid() && Data.isValid()); }
    QTemporaryDir Folder, Data;
    std::unique_ptr<TMainForm> NewForm()
    {
        auto form = std::make_unique<TMainForm>(QSize(1024, 768));
        form->SettingsPath = Folder.filePath("Quintor.ini");
        form->State.DataDir = WriteFixtureData(Data.path());
        form->ReportError = [this](const QString& Message) { Reports << Message; };
        return form;
    }
    QStringList Reports;
};

TEST_F(WindowSizeForm, TheOptionsScreenShowsTheOfferedSizesAndKeepsTheChoice)
{
    auto form = NewForm();
    form->FormActivate();
    ASSERT_FALSE(form->StartUpFailed());
    form->State.Options.WindowSizeOffered = {true, true, false};
    form->State.Menu.MenuScreen = msOptions;
    form->ScrTimerTimer();
    EXPECT_TRUE(form->WindowSizeBtn[0]->isVisibleTo(form.get()));
    EXPECT_TRUE(form->WindowSizeBtn[1]->isVisibleTo(form.get()));
    EXPECT_FALSE(form->WindowSizeBtn[2]->isVisibleTo(form.get())) << "200 % does not fit";
    EXPECT_TRUE(form->WindowSizeBtn[0]->Down());

    form->WindowSizeBtn[1]->Click();
    EXPECT_EQ(form->State.Options.WindowSizePercent, 150);
    EXPECT_FALSE(form->WindowSizeBtn[0]->Down()) << "one size at a time";
    form->close();
    QSettings stored(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(WindowSizeSetting).toInt(), 150);
    EXPECT_TRUE(Reports.isEmpty()) << qPrintable(Reports.join('\n'));
}

// The options screen of a started window on a screen with room for every size.
std::unique_ptr<TMainForm> OnOptionsScreen(std::unique_ptr<TMainForm> Form)
{
    Form->show();
    Form->FormActivate();
    EXPECT_FALSE(Form->StartUpFailed());
    Form->State.Options.WindowSizeOffered = {true, true, true};
    Form->State.Menu.MenuScreen = msOptions;
    Form->ScrTimerTimer();
    return Form;
}

void PressKey(QWidget* Target, int Key)
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &press);
}

TEST_F(WindowSizeForm, AnotherSizeSetsTheWindowToItAtOnceAndKeepsItInTheSettings)
{
    auto form = OnOptionsScreen(NewForm());
    form->PlayerName[2]->setText("Bob");
    for (int choice : {2, 1, 0}) {
        SCOPED_TRACE(WindowSizePercents[choice]);
        form->WindowSizeBtn[choice]->Click();
        EXPECT_EQ(form->size(), PresetClientSize(WindowSizePercents[choice]));
        EXPECT_TRUE(form->isVisible()) << "the window stays open";
        EXPECT_TRUE(form->ScrTimer.isActive() || form->State.Timers.ScrTimer.Enabled) << "the menu goes on";
        EXPECT_EQ(form->State.Menu.MenuScreen, msOptions);
        EXPECT_DOUBLE_EQ(form->SceneFit().Ratio, WindowSizePercents[choice] / 100.0);
    }
    form->WindowSizeBtn[2]->Click();
    form->close();
    QSettings stored(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(WindowSizeSetting).toInt(), 200);
    EXPECT_FALSE(stored.contains(WindowWidthSetting)) << "the chosen size's own client needs nothing more";
    EXPECT_EQ(stored.value("Player2").toString(), "Bob");
    EXPECT_TRUE(Reports.isEmpty()) << qPrintable(Reports.join('\n'));
}

TEST_F(WindowSizeForm, ASizeDraggedToIsKeptAndTheNextWindowOpensAtIt)
{
    auto form = OnOptionsScreen(NewForm());
    form->resize(1001, 700);
    form->close();
    {
        QSettings stored(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
        EXPECT_EQ(stored.value(WindowWidthSetting).toInt(), 1001);
        EXPECT_EQ(stored.value(WindowHeightSetting).toInt(), 700);
    }
    auto next = NewForm();
    next->show();
    next->FormActivate();
    ASSERT_FALSE(next->StartUpFailed());
    EXPECT_EQ(next->size(), QSize(1001, 700)) << "it fits the 1024 x 768 screen";
    EXPECT_DOUBLE_EQ(next->State.Frame.PixelRatio, 700 / 600.0) << "composed at the size it opened at";
    EXPECT_TRUE(Reports.isEmpty()) << qPrintable(Reports.join('\n'));
}

TEST_F(WindowSizeForm, TheKeysWalkTheSizesWithTheFocusAndEnterChoosesOne)
{
    auto form = OnOptionsScreen(NewForm());
    PressKey(form.get(), Qt::Key_Down);
    EXPECT_EQ(form->State.Input.KeyMenuItem, miComputerSpeed) << "the pace stands over the sizes";
    PressKey(form.get(), Qt::Key_Down);
    EXPECT_EQ(form->State.Input.KeyMenuItem, miWindowSize100);
    EXPECT_TRUE(form->focusWidget() == form->WindowSizeBtn[0]) << "its focus ring is the light";
    // The box has the focus now; the menu keys still reach the window.
    PressKey(form->WindowSizeBtn[0], Qt::Key_Down);
    EXPECT_EQ(form->State.Input.KeyMenuItem, miWindowSize150);
    EXPECT_TRUE(form->focusWidget() == form->WindowSizeBtn[1]);
    PressKey(form->WindowSizeBtn[1], Qt::Key_Down);
    PressKey(form->WindowSizeBtn[2], Qt::Key_Down);
    EXPECT_EQ(form->State.Input.KeyMenuItem, miLanguage);
    EXPECT_FALSE(form->focusWidget() == form->WindowSizeBtn[2]) << "the light moved on to the language";
    PressKey(form.get(), Qt::Key_Up);
    ASSERT_TRUE(form->focusWidget() == form->WindowSizeBtn[2]);

    PressKey(form->WindowSizeBtn[2], Qt::Key_Return);
    EXPECT_TRUE(form->WindowSizeBtn[2]->Down());
    EXPECT_EQ(form->State.Options.WindowSizePercent, 200);
    EXPECT_EQ(form->size(), PresetClientSize(200));
}

TEST_F(WindowSizeForm, AStoredSizeTheScreenCannotHoldGoesBackToTheUsualOne)
{
    {
        QSettings settings(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
        settings.setValue(WindowSizeSetting, 200);
    }
    // The offscreen screen is 800 x 800: only 100 % would fit.
    auto form = NewForm();
    form->FormActivate();
    ASSERT_FALSE(form->StartUpFailed());
    EXPECT_EQ(form->State.Options.WindowSizePercent, 100);
    EXPECT_TRUE(form->WindowSizeBtn[0]->Down());
    form->State.Menu.MenuScreen = msOptions;
    form->ScrTimerTimer();
    for (TImageButton* button : form->WindowSizeBtn)
        EXPECT_FALSE(button->isVisibleTo(form.get()));
    form->close();
    QSettings stored(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
    EXPECT_FALSE(stored.contains(WindowSizeSetting));
    EXPECT_TRUE(Reports.isEmpty()) << qPrintable(Reports.join('\n'));
}

TEST_F(WindowSizeForm, AMaximisedWindowOpensMaximisedAndASizeChosenPutsItBackToThatSize)
{
    {
        QSettings settings(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
        settings.setValue(WindowWidthSetting, 1000);
        settings.setValue(WindowHeightSetting, 700);
        settings.setValue(WindowMaximizedSetting, 1);
    }
    auto form = OnOptionsScreen(NewForm());
    EXPECT_TRUE(form->isMaximized());
    form->close();
    {
        QSettings stored(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
        EXPECT_EQ(stored.value(WindowMaximizedSetting).toInt(), 1) << "kept as it was left";
        EXPECT_EQ(stored.value(WindowWidthSetting).toInt(), 1000) << "with the size it goes back to";
    }
    form = OnOptionsScreen(NewForm());
    ASSERT_TRUE(form->isMaximized());
    form->WindowSizeBtn[0]->Click();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->size(), PresetClientSize(100));
    form->close();
    QSettings stored(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
    EXPECT_FALSE(stored.contains(WindowMaximizedSetting));
    EXPECT_FALSE(stored.contains(WindowWidthSetting)) << "the chosen size's own client";
    EXPECT_TRUE(Reports.isEmpty()) << qPrintable(Reports.join('\n'));
}

TEST_F(WindowSizeForm, AKeptSizeTheScreenCannotHoldFallsBackToTheChosenSizeThatFits)
{
    // On a 1024 x 768 screen 100 % alone fits, and no client wider or
    // taller than the screen with a frame round it.
    static const struct {
        const char* What;
        int Percent, Width, Height;
        QSize Opened;
    } cases[] = {
        {"larger than the screen", 100, 3000, 2000, {800, 600}},
        {"too wide, at 200 %", 200, 1111, 600, {800, 600}},
        {"too tall by its frame", 100, 900, 740, {800, 600}},
        {"one that fits", 200, 1000, 700, {1000, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        {
            QSettings settings(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
            settings.clear();
            settings.setValue(WindowSizeSetting, c.Percent);
            settings.setValue(WindowWidthSetting, c.Width);
            settings.setValue(WindowHeightSetting, c.Height);
        }
        auto form = NewForm();
        form->show();
        form->FormActivate();
        ASSERT_FALSE(form->StartUpFailed());
        EXPECT_EQ(form->size(), c.Opened);
        EXPECT_EQ(form->State.Frame.BackBuffer.size(), form->SceneFit().Scene) << "composed at the size it opened at";
        form->close();
    }
    EXPECT_TRUE(Reports.isEmpty()) << qPrintable(Reports.join('\n'));
}

TEST(WindowPlace, ReadsTheKeptSizeAndRefusesWhatNoWindowCanBe)
{
    static const struct {
        const char* Width;   // nullptr: not stored
        const char* Height;
        const char* Maximized;
        QSize Client;
        bool Maximizes;
        int Problems;
    } cases[] = {
        {nullptr, nullptr, nullptr, {}, false, 0},
        {"1111", "777", nullptr, {1111, 777}, false, 0},
        {"1111", "777", "1", {1111, 777}, true, 0},
        {nullptr, nullptr, "1", {}, true, 0},
        {"1111", nullptr, nullptr, {}, false, 0},      // half a size is none
        {"wide", "777", nullptr, {}, false, 1},
        {"799", "777", nullptr, {}, false, 1},         // below the least
        {"1111", "99999", nullptr, {}, false, 1},      // beyond the greatest
        {"1111", "777", "2", {1111, 777}, false, 1},
    };
    for (const auto& c : cases) {
        TStoredValues stored;
        if (c.Width)
            stored.insert(WindowWidthSetting, QString::fromLatin1(c.Width));
        if (c.Height)
            stored.insert(WindowHeightSetting, QString::fromLatin1(c.Height));
        if (c.Maximized)
            stored.insert(WindowMaximizedSetting, QString::fromLatin1(c.Maximized));
        const TWindowPlaceLoad load = ReadWindowPlace(stored);
        const QString what = QStringLiteral("%1 %2 %3").arg(c.Width, c.Height, c.Maximized);
        EXPECT_EQ(load.Client, c.Client) << qPrintable(what);
        EXPECT_EQ(load.Maximized, c.Maximizes) << qPrintable(what);
        EXPECT_EQ(load.Problems.size(), c.Problems) << qPrintable(what);
    }
}

TEST_F(WindowSizeForm, AMalformedStoredSizeIsReportedAndTheWindowKeepsItsSize)
{
    {
        QSettings settings(Folder.filePath("Quintor.ini"), QSettings::IniFormat);
        settings.setValue(WindowSizeSetting, "huge");
    }
    auto form = NewForm();
    form->FormActivate();
    ASSERT_FALSE(form->StartUpFailed());
    EXPECT_EQ(form->State.Options.WindowSizePercent, 100);
    ASSERT_EQ(Reports.size(), 1);
    EXPECT_TRUE(Reports[0].contains(WindowSizeSetting)) << qPrintable(Reports[0]);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
