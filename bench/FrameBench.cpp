#include "app/SceneRecompose.h"
#include "app/Themes.h"
#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/GameState.h"
#include "rules/GameFlow.h"
#include "rules/StartUpValues.h"
#include "scene/BackBuffer.h"
#include "scene/FrameTick.h"
#include "scene/MenuScreens.h"
#include "scene/MouseInput.h"
#include "scene/SceneFit.h"
#include "scene/ScenePresent.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A clock that moves 10 ms per frame, as the game timer does.
class TSteadyHost : public IGameHost {
public:
    std::uint32_t TickCount() override { return Now += 10; }
    std::uint32_t Now = 1000;
};

struct TFrameScene {
    TSteadyHost Host;
    TGameState State;
    std::array<TDice, DiceCount + 1> InFlight;
    bool Ready = false;

    explicit TFrameScene(bool Classic, double Ratio = 1.0)
    {
        State.Frame.ClientW = 800;
        State.Frame.ClientH = 600;
        InitStartUpValues(State);
        State.Frame.PixelRatio = Ratio;
        State.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
        State.Host = &Host;
        State.Random.Seed(7);
        QString error;
        const auto loadTheme = Classic ? LoadClassicTheme : LoadStoneTheme;
        if (!loadTheme(State.Theme, State.DataDir, State.Frame, &error))
            return;
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.Names[1] = "Ann";
        setup.Names[2] = "Bob";
        StartGame(State, setup);
        State.Play.ScoreTable[3][1] = 9;
        State.Play.Totals()[1] = 9;
        LaunchThrow(State.Play);
        // Let the dice fly a little so that they are spread and mid-air.
        for (int tick = 0; tick < 20; ++tick)
            GameTimerTimer(State);
        for (int i = 1; i <= DiceCount; ++i)
            InFlight[i] = *State.Play.Dice[i];
        Ready = true;
    }

    void RestoreDice()
    {
        for (int i = 1; i <= DiceCount; ++i)
            *State.Play.Dice[i] = InFlight[i];
        State.Play.SimTime = InFlight[1].LastTime;
    }
};

void RunFrame(benchmark::State& Bench, bool Classic, double Ratio = 1.0)
{
    TFrameScene scene(Classic, Ratio);
    if (!scene.Ready) {
        Bench.SkipWithError("theme pictures missing from Data/");
        return;
    }
    for (auto _ : Bench) {
        scene.RestoreDice();
        // Restoring the dice would make a picture already shown: forget it,
        // so that every iteration composes a frame as a flying die does.
        scene.State.Caches.ShownFrame.reset();
        GameTimerTimer(scene.State);
        benchmark::DoNotOptimize(scene.State.Frame.BackBuffer.constBits());
    }
}

// Runs the scene's throw until the dice rest and one more tick has shown
// them; false, with the benchmark skipped, if the scene could not be set up
// or the dice never settle.
bool SettleDice(TFrameScene& Scene, benchmark::State& Bench)
{
    if (!Scene.Ready) {
        Bench.SkipWithError("theme pictures missing from Data/");
        return false;
    }
    for (int tick = 0; tick < 3000 && !Scene.State.Play.DiceAtRest; ++tick)
        GameTimerTimer(Scene.State);
    GameTimerTimer(Scene.State);
    if (!Scene.State.Play.DiceAtRest)
        Bench.SkipWithError("the dice did not come to rest");
    return Scene.State.Play.DiceAtRest;
}

// A tick of dice at rest with nothing else changing: the logic runs, the
// frame already on screen stands.
void BM_PlayTickNothingToDraw(benchmark::State& Bench)
{
    TFrameScene scene(true);
    if (!SettleDice(scene, Bench))
        return;
    for (auto _ : Bench)
        benchmark::DoNotOptimize(GameTimerTimer(scene.State));
}

void BM_PlayFrameClassic(benchmark::State& Bench) { RunFrame(Bench, true); }

// A tick of a throw as the game runs it: the dice move on from where the
// tick before left them, and the frame is composed only where they moved.
// A new throw starts, untimed, whenever the dice settle.
void BM_PlayTickDiceInFlight(benchmark::State& Bench)
{
    TFrameScene scene(true);
    if (!scene.Ready) {
        Bench.SkipWithError("theme pictures missing from Data/");
        return;
    }
    for (auto _ : Bench) {
        if (scene.State.Play.DiceAtRest) {
            Bench.PauseTiming();
            LaunchThrow(scene.State.Play);
            Bench.ResumeTiming();
        }
        benchmark::DoNotOptimize(GameTimerTimer(scene.State));
    }
}

// While the player drags the camera every frame redraws the walls afresh.
void RunTurningFrames(benchmark::State& Bench, double Ratio)
{
    TFrameScene scene(true, Ratio);
    if (!scene.Ready) {
        Bench.SkipWithError("theme pictures missing from Data/");
        return;
    }
    for (auto _ : Bench) {
        scene.RestoreDice();
        scene.State.View.Azimuth = std::fmod(scene.State.View.Azimuth + 0.01, 6.28);
        UpdateLight(scene.State.Light, CameraView(scene.State));
        GameTimerTimer(scene.State);
        benchmark::DoNotOptimize(scene.State.Frame.BackBuffer.constBits());
    }
}

void BM_PlayFrameTurningCamera(benchmark::State& Bench) { RunTurningFrames(Bench, 1.0); }
void BM_PlayFrameStone(benchmark::State& Bench) { RunFrame(Bench, false); }

// A tick while the player drags the camera over dice at rest, as the game
// runs it and as tools/loadprobe drives it: the mouse moves a pixel or so
// each tick, the camera follows and the tray is composed afresh.
void BM_PlayTickCameraDragged(benchmark::State& Bench)
{
    TFrameScene scene(true);
    if (!SettleDice(scene, Bench))
        return;
    const QPoint pressedAt(700, 450);
    FormMouseDown(scene.State.Input, scene.State.Timers, true, pressedAt.x(), pressedAt.y());
    const double azimuthBefore = scene.State.View.Azimuth;
    FormMouseMove(scene.State, false, pressedAt.x() - 1, pressedAt.y());
    GameTimerTimer(scene.State);
    if (scene.State.View.Azimuth == azimuthBefore) {
        Bench.SkipWithError("the drag did not turn the camera");
        return;
    }
    int step = 1;
    for (auto _ : Bench) {
        ++step;
        FormMouseMove(scene.State, false, pressedAt.x() - step % 200, pressedAt.y() - step % 40);
        benchmark::DoNotOptimize(GameTimerTimer(scene.State));
    }
}

// The floor under any frame: one plain copy of an 800 x 600 picture.
void BM_PlainFrameCopy(benchmark::State& Bench)
{
    QImage source(800, 600, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(800, 600, QImage::Format_RGB32);
    for (auto _ : Bench) {
        CopyIntoBackBuffer(target, source);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_MenuFrame(benchmark::State& Bench)
{
    TGameState state;
    state.Frame.ClientW = 800;
    state.Frame.ClientH = 600;
    InitStartUpValues(state);
    state.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
    state.Theme.MenuBackground.fill(Qt::gray);
    for (auto _ : Bench) {
        state.Caches.ShownFrame.reset();   // as when the screen is shown anew
        ComposeMenuFrame(state);
        benchmark::DoNotOptimize(state.Frame.BackBuffer.constBits());
    }
}

// The same scenes on a high-density screen or in a larger window: the
// argument is the device pixel ratio in percent, so 200 composes 1600 x 1200
// device pixels, four times the pixels of 100.
double RatioOf(const benchmark::State& Bench) { return Bench.range(0) / 100.0; }

// Every size option, and the densities between them that a window of
// another size or a screen scaled by a quarter draws at.
void DenseScreens(benchmark::internal::Benchmark* Cases)
{
    for (int percent : {100, 125, 150, 175, 200})
        Cases->Arg(percent);
}

void CountDevicePixels(benchmark::State& Bench)
{
    const double ratio = RatioOf(Bench);
    Bench.counters["device_pixels"] = std::ceil(800 * ratio) * std::ceil(600 * ratio);
}

void BM_PlainFrameCopyAtRatio(benchmark::State& Bench)
{
    QImage source = NewFramePicture(800, 600, RatioOf(Bench));
    source.fill(Qt::darkGreen);
    QImage target = NewFramePicture(800, 600, RatioOf(Bench));
    for (auto _ : Bench) {
        CopyIntoBackBuffer(target, source);
        benchmark::DoNotOptimize(target.constBits());
    }
    CountDevicePixels(Bench);
}

void BM_PlayFrameClassicAtRatio(benchmark::State& Bench)
{
    RunFrame(Bench, true, RatioOf(Bench));
    CountDevicePixels(Bench);
}

void BM_PlayFrameTurningCameraAtRatio(benchmark::State& Bench)
{
    RunTurningFrames(Bench, RatioOf(Bench));
    CountDevicePixels(Bench);
}

// The main menu over a plain background, at Ratio.
void StartMenuAt(TGameState& State, double Ratio)
{
    State.Frame.ClientW = 800;
    State.Frame.ClientH = 600;
    InitStartUpValues(State);
    State.Frame.PixelRatio = Ratio;
    State.Theme.MenuBackground = NewFramePicture(800, 600, Ratio);
    State.Theme.MenuBackground.fill(Qt::gray);
}

void BM_MenuFrameAtRatio(benchmark::State& Bench)
{
    TGameState state;
    StartMenuAt(state, RatioOf(Bench));
    for (auto _ : Bench) {
        state.Caches.ShownFrame.reset();   // as when the screen is shown anew
        state.Caches.MenuFrameCache.reset();
        ComposeMenuFrame(state);
        benchmark::DoNotOptimize(state.Frame.BackBuffer.constBits());
    }
    CountDevicePixels(Bench);
}

// A window whose edge is dragged, at up to 1920 x 1440 device pixels (a
// scene ratio of 2.4). Each step of the drag repaints the window with the
// frame it has, stretched over the scene's new place: the step's whole cost
// in the window, as its controls only move. The two sizes alternate so that
// every step is a new one.
void BM_WindowResizeStep(benchmark::State& Bench)
{
    TFrameScene scene(true, 2.4);
    if (!scene.Ready) {
        Bench.SkipWithError("theme pictures missing from Data/");
        return;
    }
    GameTimerTimer(scene.State);
    const QSize sizes[] = {{1920, 1440}, {1904, 1421}};
    QImage window(1920, 1440, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : Bench) {
        const QSize size = sizes[step++ % 2];
        const TSceneFit fit = FitScene(size, 1.0, 800, 600);
        QPainter painter(&window);
        PresentSceneArea(painter, scene.State.Frame.BackBuffer, fit, QRect(QPoint(0, 0), size), Qt::darkGreen);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    Bench.counters["device_pixels"] = 1920.0 * 1440.0;
}

// Once the drag pauses the window composes its pictures again at the new
// ratio and draws the frame from them: the theme read at 2x and tiled, the
// menu background, the tray frame. The two ratios alternate so that every
// pause is at a new size.
void BM_WindowResizeRecompose(benchmark::State& Bench)
{
    TFrameScene scene(true, 2.4);
    if (!scene.Ready) {
        Bench.SkipWithError("theme pictures missing from Data/");
        return;
    }
    const double ratios[] = {2.4, 1904 / 800.0};
    int step = 0;
    for (auto _ : Bench) {
        const QStringList errors = RecomposePictures(scene.State, ratios[step++ % 2]);
        if (!errors.isEmpty()) {
            Bench.SkipWithError(qPrintable(errors.join('\n')));
            return;
        }
        scene.RestoreDice();
        GameTimerTimer(scene.State);
        benchmark::DoNotOptimize(scene.State.Frame.BackBuffer.constBits());
    }
    Bench.counters["device_pixels"] = 1920.0 * 1440.0;
}

// The mouse moved from one item of the main menu to another: the kept frame
// of the screen comes back and the newly lit item is drawn over it.
void BM_MenuLitItemAtRatio(benchmark::State& Bench)
{
    TGameState state;
    StartMenuAt(state, RatioOf(Bench));
    ComposeMenuFrame(state);
    bool first = true;
    for (auto _ : Bench) {
        state.Input.KeyMenuItem = first ? miStartGame : miOptions;
        first = !first;
        ComposeMenuFrame(state);
        benchmark::DoNotOptimize(state.Frame.BackBuffer.constBits());
    }
    CountDevicePixels(Bench);
}

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameClassic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayTickDiceInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameStone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameTurningCamera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayTickCameraDragged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayTickNothingToDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopyAtRatio)->Apply(DenseScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameClassicAtRatio)->Apply(DenseScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameTurningCameraAtRatio)->Apply(DenseScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameAtRatio)->Apply(DenseScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuLitItemAtRatio)->Apply(DenseScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowResizeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowResizeRecompose)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
