#include "app/MainForm.h"
#include "app/Themes.h"
#include "app/WindowSize.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "game/ScoreSheetLayout.h"
#include "rules/GameFlow.h"
#include "scene/ControlLayout.h"
#include "scene/MenuLayout.h"
#include "scene/MouseInput.h"
#include "scene/ScenePresent.h"
#include "support/DiceFixtures.h"
#include "support/FixtureData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The window at sizes of no fixed shape: wider than 4 : 3, taller, and one
// of the sizes a corner dragged by hand leaves. Every click is sent where
// the window shows its target, as a player's would be.
namespace {

struct TOddSize {
    QSize Window;
    const char* Bands;
};
void PrintTo(const TOddSize& Size, std::ostream* Out)
{
    *Out << Size.Window.width() << "x" << Size.Window.height() << " (bands " << Size.Bands << ")";
}
const TOddSize OddSizes[] = {
    {{1111, 777}, "beside"},
    {{900, 1001}, "above and below"},
    {{1501, 803}, "beside"},
};

QImage Pixels(QImage Picture)
{
    Picture.setDevicePixelRatio(1.0);
    return Picture.convertToFormat(QImage::Format_RGB32);
}

// A clock that moves on by more than a refresh of the screen at each look,
// so that every tick of the game composes its frame.
class TSteppingClock : public IGameHost {
public:
    std::uint32_t TickCount() override { return Now += 20; }
    std::uint32_t Now = 1000;
};

class WindowResize : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        Form = std::make_unique<TMainForm>(QSize(1024, 768));
        Form->State.DataDir = WriteFixtureData(Data.path());
        Form->SettingsPath = Config.filePath("Quintor.ini");
        Form->ReportError = [this](const QString& Message) { Errors << Message; };
        Form->State.Host = &Clock;
        Form->show();
        Form->FormActivate();
        ASSERT_FALSE(Form->StartUpFailed()) << qPrintable(Errors.join('\n'));
    }
    void TearDown() override { EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n')); }

    // As a corner dragged there and let go: the frame composed again at the
    // new ratio once the resizing pauses.
    void Resize(QSize Window)
    {
        Form->resize(Window);
        ASSERT_EQ(Form->size(), Window);
        Form->ScreenChanged();
    }

    // The window as it shows itself now.
    QImage Shown() { return Pixels(Form->grab().toImage()); }

    // Mouse events as the window system sends them, at a point of the window.
    void Send(QWidget* Target, QEvent::Type Type, QPointF At, Qt::MouseButtons Buttons = Qt::NoButton)
    {
        const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(Type, At, Target->mapToGlobal(At), button, Buttons, Qt::NoModifier);
        QApplication::sendEvent(Target, &event);
    }
    void MoveTo(QPointF At) { Send(Form.get(), QEvent::MouseMove, At); }
    // A click on whatever the window shows at At: the window itself or one
    // of its controls.
    void ClickAt(QPointF At)
    {
        QWidget* target = Form->childAt(At.toPoint());
        if (!target)
            target = Form.get();
        const QPointF local = target == Form.get() ? At : QPointF(target->mapFrom(Form.get(), At.toPoint()));
        if (target == Form.get())
            MoveTo(At);
        Send(target, QEvent::MouseButtonPress, local, Qt::LeftButton);
        Send(target, QEvent::MouseButtonRelease, local);
    }
    void ClickMenuItem(int Item)
    {
        const TRect r = MenuLayoutOf(Form->State).Rect(Item);
        ClickAt(Form->WindowPointOf(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
    }
    // Where Form's controls stand in the scene, mapped as the window maps them.
    QRect ExpectedGeometry(const QRect& Scene) const
    {
        const double scale = Form->SceneFit().WindowScale();
        const QPoint offset = Form->SceneFit().Offset;
        return QRect(int(std::lround(Scene.left() * scale + offset.x())), int(std::lround(Scene.top() * scale + offset.y())),
                     int(std::lround(Scene.width() * scale)), int(std::lround(Scene.height() * scale)));
    }
    void StartTwoPlayerGame()
    {
        ClickMenuItem(miClassicGame);
        ASSERT_EQ(Form->State.Menu.MenuScreen, msClassicSetup);
        ClickMenuItem(miStartGame);
        ASSERT_TRUE(Form->State.Timers.GameTimer.Enabled) << "Start Game, clicked where it is shown";
    }

    TSteppingClock Clock;
    QTemporaryDir Config, Data;
    QStringList Errors;
    std::unique_ptr<TMainForm> Form;
};

// The same window resized to one of the odd sizes.
class ResizedWindow : public WindowResize, public ::testing::WithParamInterface<TOddSize> {
protected:
    void SetUp() override
    {
        WindowResize::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Resize(GetParam().Window);
    }
};

TEST_P(ResizedWindow, TheSceneFillsTheWindowInItsShapeAtTheWindowsOwnPixelsBetweenBands)
{
    const QSize window = GetParam().Window;
    // The offscreen screen has one device pixel to a window pixel.
    const double ratio = std::min(window.width() / 800.0, window.height() / 600.0);
    const TSceneFit& fit = Form->SceneFit();
    EXPECT_NEAR(fit.Ratio, ratio, 1e-9);
    const QImage& frame = Form->State.Frame.BackBuffer;
    EXPECT_DOUBLE_EQ(Form->State.Frame.PixelRatio, fit.Ratio) << "composed at the window's ratio, not stretched";
    EXPECT_EQ(frame.size(), QSize(int(std::ceil(800 * fit.Ratio)), int(std::ceil(600 * fit.Ratio))));
    EXPECT_TRUE(std::abs(frame.width() - window.width()) <= 1 || std::abs(frame.height() - window.height()) <= 1)
        << "as large as the window holds";
    EXPECT_LE(std::abs(2 * fit.Offset.x() + frame.width() - window.width()), 1) << "centred";
    EXPECT_LE(std::abs(2 * fit.Offset.y() + frame.height() - window.height()), 1);

    Form->RunMenuTick();
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), window);
    const QRgb band = BandColorOf(Form->State.Theme.MenuBackground).rgb();
    long bandPixels = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const QPoint inFrame = QPoint(x, y) - fit.Offset;
            if (frame.rect().contains(inFrame)) {
                ASSERT_EQ(shown.pixel(x, y), frame.pixel(inFrame)) << "the frame pixel for pixel, at " << x << "," << y;
            } else {
                ASSERT_EQ(shown.pixel(x, y), band) << "the band at " << x << "," << y;
                ++bandPixels;
            }
        }
    EXPECT_GT(bandPixels, 0) << "the window's shape is not the scene's";
}

TEST_P(ResizedWindow, TheControlsStandWhereTheSceneHasThemAndShowTheirPicturesAtItsPixels)
{
    ClickMenuItem(miClassicGame);
    ASSERT_EQ(Form->State.Menu.MenuScreen, msClassicSetup);
    Form->RunMenuTick();   // the set-up's controls come with its frame
    for (int p = 1; p <= MaxPlayers; ++p) {
        EXPECT_EQ(Form->Player[p]->geometry(), ExpectedGeometry(Layout::PlayerBox(p))) << "player " << p;
        EXPECT_EQ(Form->PlayerName[p]->geometry(), ExpectedGeometry(Layout::PlayerName(p))) << "name " << p;
    }
    // The check box pictures cover the box at the frame's density, scaled
    // once for this size: not a small picture in a corner of a larger box.
    const TImageButton* box = Form->Player[2];
    EXPECT_EQ(box->UpBitmap().deviceIndependentSize().toSize(), box->size());
    EXPECT_EQ(box->UpBitmap().width(), int(std::lround(Layout::CheckSize * Form->SceneFit().Ratio)));
    // A click where the box is shown turns it over.
    const bool before = box->Down();
    ClickAt(Form->WindowPointOf(Layout::PlayerBox(2).center()));
    EXPECT_NE(box->Down(), before) << "the box under the click";
    ClickAt(Form->WindowPointOf(Layout::PlayerBox(2).center()));
    EXPECT_EQ(box->Down(), before);
}

TEST_P(ResizedWindow, DiceSheetRowsMenuItemsAndButtonsTakeTheClicksWhereTheyAreShown)
{
    StartTwoPlayerGame();
    // The buttons stand and draw where the scene has them.
    for (TPushButton* button : {Form->RollAgain, Form->EndGame, Form->Advice}) {
        const QRect scene = Form->SceneGeometryOf(button);
        ASSERT_TRUE(scene.isValid());
        EXPECT_EQ(button->geometry(), ExpectedGeometry(scene)) << qPrintable(button->text());
        EXPECT_TRUE(Form->childAt(Form->WindowPointOf(scene.center()).toPoint()) == button) << qPrintable(button->text());
        EXPECT_DOUBLE_EQ(button->SceneScale(), Form->SceneFit().WindowScale());
    }

    // The dice, laid by hand where the first throw would have left them;
    // all but one set aside by a click on each.
    ClickAt(Form->WindowPointOf(QPoint(500, 300)));
    SettleDice(Form->State, {2, 3, 4, 5, 6});
    Form->GameTimerTimer();
    ASSERT_TRUE(Form->State.Play.DiceAtRest);
    for (int i = 1; i < DiceCount; ++i) {
        const QPoint die = DieScreenPoint(Form->State, i);
        const QPointF at = Form->WindowPointOf(die);
        const QRgb onDie = Shown().pixel(at.toPoint());
        ClickAt(at);
        EXPECT_TRUE(Form->State.Play.Dice[i]->Held) << "die " << i << " under the click";
        Form->GameTimerTimer();
        EXPECT_NE(Shown().pixel(at.toPoint()), onDie) << "die " << i << " was shown there and is set aside";
    }

    // Roll Again, clicked where it is drawn, takes up the die left out for
    // the next throw, which a click in the tray launches.
    ASSERT_FALSE(Form->State.Play.Rerolled);
    ClickAt(Form->WindowPointOf(Form->SceneGeometryOf(Form->RollAgain).center()));
    EXPECT_TRUE(Form->State.Play.Rerolled) << "Roll Again under the click";
    EXPECT_TRUE(Form->State.Play.ThrowPending);
    ClickAt(Form->WindowPointOf(QPoint(500, 300)));
    EXPECT_FALSE(Form->State.Play.ThrowPending);
    SettleDice(Form->State, {0, 0, 0, 0, 4});
    Form->GameTimerTimer();

    // A row of the sheet, lit and recorded where it is drawn.
    const int row = 4;
    const QPoint onRow(Form->State.View.ScoreX + ScoreSheet::RowsSideMargin + 40,
                       Form->State.View.ScoreY + ScoreSheet::RowBandOrigin + ScoreSheet::RowPitch * row + ScoreSheet::RowPitch / 2);
    MoveTo(Form->WindowPointOf(onRow));
    EXPECT_EQ(Form->State.Input.HoverCategory, row);
    const int player = Form->State.Play.CurrentPlayer;
    ASSERT_EQ(Form->State.Play.ScoreTable[row][player], EmptyCell);
    ClickAt(Form->WindowPointOf(onRow));
    EXPECT_NE(Form->State.Play.ScoreTable[row][player], EmptyCell) << "the row under the click takes the dice";
}

TEST_P(ResizedWindow, TheSheetAndTheCameraFollowTheDragInScenePixels)
{
    StartTwoPlayerGame();
    const double scale = Form->SceneFit().WindowScale();
    // The sheet, dragged by 30 and 20 scene pixels.
    const TPlayerView before = Form->State.View;
    const QPoint onSheet(before.ScoreX + 100, before.ScoreY + 5);
    const QPointF from = Form->WindowPointOf(onSheet);
    Send(Form.get(), QEvent::MouseMove, from);
    Send(Form.get(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    Send(Form.get(), QEvent::MouseMove, from + QPointF(30, 20) * scale, Qt::LeftButton);
    Send(Form.get(), QEvent::MouseButtonRelease, from + QPointF(30, 20) * scale);
    EXPECT_NEAR(Form->State.View.ScoreX, before.ScoreX + 30, 1);
    EXPECT_NEAR(Form->State.View.ScoreY, before.ScoreY + 20, 1);
    EXPECT_DOUBLE_EQ(Form->State.View.Azimuth, before.Azimuth) << "the sheet moved, not the camera";

    // The camera, turned by a drag of 40 scene pixels over the tray: as far
    // as 40 pixels turn it in a window of the usual size.
    TPlayerView expected = Form->State.View;
    TLight light = Form->State.Light;
    TurnCameraBy(expected, light, Form->State.Frame, 40, 0);
    const QPointF tray = Form->WindowPointOf(QPoint(600, 400));
    Send(Form.get(), QEvent::MouseMove, tray);
    Send(Form.get(), QEvent::MouseButtonPress, tray, Qt::LeftButton);
    Send(Form.get(), QEvent::MouseMove, tray - QPointF(40, 0) * scale, Qt::LeftButton);
    Send(Form.get(), QEvent::MouseButtonRelease, tray - QPointF(40, 0) * scale);
    EXPECT_NEAR(Form->State.View.Azimuth, expected.Azimuth, 1.5 * (expected.Azimuth - before.Azimuth) / 40);
}

INSTANTIATE_TEST_SUITE_P(OddSizes, ResizedWindow, ::testing::ValuesIn(OddSizes));

TEST_F(WindowResize, KeepsTheGameAsItWasAndGoesOnAtTheNewRatio)
{
    Resize({800, 600});
    StartTwoPlayerGame();
    ClickAt(Form->WindowPointOf(QPoint(500, 300)));
    SettleDice(Form->State, {1, 1, 3, 5, 6});
    Form->GameTimerTimer();
    ClickAt(Form->WindowPointOf(DieScreenPoint(Form->State, 2)));
    ASSERT_TRUE(Form->State.Play.Dice[2]->Held);
    const TGameInPlay play = Form->State.Play;
    const TPlayerView view = Form->State.View;
    for (const TOddSize& size : OddSizes) {
        SCOPED_TRACE(size.Window.width());
        Resize(size.Window);
        // The game's clock runs on; all else is as it was.
        TGameInPlay now = Form->State.Play;
        now.SimTime = play.SimTime;
        EXPECT_TRUE(now == play) << "the card, the turn and the dice as they were";
        EXPECT_EQ(Form->State.View.Azimuth, view.Azimuth);
        EXPECT_EQ(Form->State.View.ScoreX, view.ScoreX);
        EXPECT_EQ(Form->State.View.ScoreY, view.ScoreY);
        EXPECT_TRUE(Form->State.Timers.GameTimer.Enabled);
        EXPECT_EQ(Form->State.Frame.BackBuffer.size(), Form->SceneFit().Scene) << "the tray drawn at the new ratio";
        // And it plays on there: the held die goes back where it lay.
        ClickAt(Form->WindowPointOf(DieScreenPoint(Form->State, 2)));
        EXPECT_FALSE(Form->State.Play.Dice[2]->Held);
        ClickAt(Form->WindowPointOf(DieScreenPoint(Form->State, 2)));
        EXPECT_TRUE(Form->State.Play.Dice[2]->Held);
    }
}

TEST_F(WindowResize, WhileTheEdgeIsDraggedTheLastFrameIsStretchedTillTheResizingPauses)
{
    Resize({800, 600});
    Form->RunMenuTick();
    const QImage frame = Form->State.Frame.BackBuffer;
    Form->resize(1111, 777);
    EXPECT_TRUE(Form->State.Frame.BackBuffer.constBits() == frame.constBits()) << "nothing composed at each step";
    const QImage shown = Shown();
    const QRect scene = Form->SceneFit().SceneDeviceRect();
    // The old frame, larger, where the new one will be: its middle pixel
    // shows the old frame's middle.
    const QRgb middle = frame.pixel(400, 300);
    EXPECT_EQ(shown.pixel(scene.center()), middle);
    // The pause comes: the frame at the new ratio.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000 && Form->State.Frame.PixelRatio == 1.0) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_DOUBLE_EQ(Form->State.Frame.PixelRatio, Form->SceneFit().Ratio);
}

// The data's own pictures, with their dense copies: a resize from one size
// above the usual one to another keeps the pictures read at 2x, and all
// shaded from them, and tiles the background afresh, as a fresh reading
// at the new ratio would; back at the usual size the plain ones are read.
TEST(WindowResizePictures, AboveTheUsualSizeTheDensePicturesAreKeptAndTheBackgroundTiledAsAFreshReadingWould)
{
    QTemporaryDir config;
    QStringList errors;
    TMainForm form(QSize(1024, 768));
    form.State.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
    form.SettingsPath = config.filePath("Quintor.ini");
    form.ReportError = [&errors](const QString& Message) { errors << Message; };
    form.show();
    form.FormActivate();
    ASSERT_FALSE(form.StartUpFailed()) << qPrintable(errors.join('\n'));
    const TTheme& theme = form.State.Theme;
    const auto resize = [&form](QSize Window) {
        form.resize(Window);
        form.ScreenChanged();
    };
    ASSERT_DOUBLE_EQ(theme.FaceBitmaps[1].devicePixelRatio(), 1.0);

    resize({1111, 777});
    ASSERT_DOUBLE_EQ(theme.FaceBitmaps[1].devicePixelRatio(), 2.0) << "the dense pictures above the usual size";
    const qint64 face = theme.FaceBitmaps[1].cacheKey(), sheet = theme.ScoreSheetEnglish.cacheKey(),
                 wall = theme.WallBitmap.cacheKey();

    resize({1501, 803});
    const double ratio = form.SceneFit().Ratio;
    ASSERT_DOUBLE_EQ(form.State.Frame.PixelRatio, ratio);
    EXPECT_EQ(theme.FaceBitmaps[1].cacheKey(), face) << "kept, not read again";
    EXPECT_EQ(theme.ScoreSheetEnglish.cacheKey(), sheet);
    EXPECT_EQ(theme.WallBitmap.cacheKey(), wall);
    TTheme fresh;
    TWindowFrame frame;
    frame.ClientW = 800;
    frame.ClientH = 600;
    frame.PixelRatio = ratio;
    QString error;
    ASSERT_TRUE(LoadClassicTheme(fresh, form.State.DataDir, frame, &error)) << qPrintable(error);
    EXPECT_TRUE(theme.BackgroundBitmap == fresh.BackgroundBitmap) << "tiled at the new ratio as a fresh reading tiles it";
    EXPECT_TRUE(theme.FaceBitmaps[1] == fresh.FaceBitmaps[1]);
    EXPECT_EQ(form.Player[1]->UpBitmap().width(), int(std::lround(Layout::CheckSize * ratio))) << "the boxes at the new size";

    resize({800, 600});
    EXPECT_DOUBLE_EQ(theme.FaceBitmaps[1].devicePixelRatio(), 1.0) << "the plain pictures at the usual size";
    EXPECT_EQ(form.Player[1]->UpBitmap().width(), Layout::CheckSize);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
