// loadprobe [SECONDS] [max | WIDTHxHEIGHT]
//
// Starts the real game window, at its usual size, maximised (max) or with a
// client of WIDTH x HEIGHT window pixels, and drives it through five screens
// by itself, SECONDS each (default 5): the main menu with the mouse still;
// the tray with five dice in flight (thrown again whenever they settle); the
// tray with the dice at rest, waiting for the player; the tray while the
// player drags the camera round; and the tray with dice in flight while the
// window's edge is dragged, a step every 10 ms, between two thirds of the
// size and the whole of it, for which it also prints the longest step (the
// resize handled and the window repainted) and the frame composed afresh
// once the dragging pauses. For each it prints the process's share of
// one core (user and system time from /proc over wall time), and the
// wake-ups per second of the whole process (the context switches of all its
// threads, voluntary and not, from /proc: each is a time the process went
// to sleep or was put aside, and so a time it had to be woken), and the
// repaints and repainted pixels per second the window received. A first line
// gives what a bare 10 ms timer costs on the same machine, for scale.
//
// Only the screens with moving things have a driver of their own (a 10 ms
// timer that throws again or moves the mouse); the still screens are
// measured with nothing of the probe's awake but the end of the wait.
//
// Run it under the display you want to measure, for example
//   xvfb-run -s "-screen 0 1024x768x24" build/bin/loadprobe
// The music is on, as it is for a new player: with a sound server running
// the figures include what playing it costs. A server that plays into
// nothing will do, started with XDG_RUNTIME_DIR set to a private folder:
//   pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink --load=module-native-protocol-unix
// Without one the music stays silent and costs nothing.
// The settings are read from and written to a temporary file, never the
// player's own.

#include "app/MainForm.h"
#include "game/Fonts.h"
#include "rules/GameFlow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

// User plus system time of this process, in seconds.
double ProcessCpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may
    // hold spaces: utime and stime are the 12th and 13th of them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0.0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Context switches of every thread of this process so far.
long long ProcessWakeUps()
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;   // the thread has just ended
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// What a stretch of time cost: CPU share and wake-ups, read before and after.
struct TCostMeter {
    double Cpu = ProcessCpuSeconds();
    long long WakeUps = ProcessWakeUps();
    QElapsedTimer Wall;
    TCostMeter() { Wall.start(); }
    double Seconds() const { return Wall.elapsed() / 1000.0; }
    double CpuPercent() const { return 100.0 * (ProcessCpuSeconds() - Cpu) / Seconds(); }
    double WakeUpsPerSecond() const { return double(ProcessWakeUps() - WakeUps) / Seconds(); }
};

class TPaintMeter : public QObject {
public:
    long long Paints = 0;
    long long Pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Paints;
            for (const QRect& r : static_cast<QPaintEvent*>(Event)->region())
                Pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

struct TPhase {
    const char* Name;
    std::function<void()> Begin;   // puts the window into the screen measured
    std::function<void()> Tick;    // every 10 ms while it is measured; none for a still screen
};

// At is a point of the scene; the window shows it where its fit puts it.
void SendMouse(TMainForm& Form, QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons)
{
    const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPointF window = Form.WindowPointOf(At);
    QMouseEvent event(Type, window, Form.mapToGlobal(window), button, Buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&Form, &event);
}

// Lets the window's timers run for a while, sleeping between events.
void RunFor(int Milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void ClickMenuItem(TMainForm& Form, int Item)
{
    const TRect r = MenuLayoutOf(Form.State).Rect(Item);
    const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // A click acts where the mouse last moved to.
    SendMouse(Form, QEvent::MouseMove, at, Qt::NoButton);
    SendMouse(Form, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(Form, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    const QString sizeArgument = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QStringList sides = sizeArgument.split('x');
    const QSize client = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    const bool maximized = sizeArgument == QLatin1String("max");
    if (argc > 3 || seconds <= 0 || (!sizeArgument.isEmpty() && !maximized && client.isEmpty())) {
        std::fprintf(stderr, "usage: %s [seconds per screen, default 5] [max | WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutes();

    // The floor under every figure: what a bare 10 ms timer alone costs on
    // this machine, as the game's timers never stop.
    std::printf("%-34s %8s %11s %12s %16s\n", "screen", "CPU %", "wake-ups/s", "repaints/s", "pixels/s");
    {
        QTimer bare;
        bare.setTimerType(Qt::PreciseTimer);
        bare.setInterval(10);
        QObject::connect(&bare, &QTimer::timeout, [] {});
        bare.start();
        const TCostMeter cost;
        RunFor(seconds * 1000);
        std::printf("%-34s %8.2f %11.1f %12s %16s\n", "(a bare 10 ms timer, for scale)", cost.CpuPercent(),
                    cost.WakeUpsPerSecond(), "-", "-");
    }

    QTemporaryDir settings;
    TMainForm form;
    form.SettingsPath = settings.path() + QStringLiteral("/Quintor.ini");
    form.show();
    form.FormActivate();
    if (form.StartUpFailed())
        return 1;
    if (maximized)
        form.showMaximized();
    else if (client.isValid())
        form.resize(client);
    RunFor(500);   // the window manager's answer, and the frame at the new size
    std::printf("(window %dx%d, scene %dx%d device pixels at ratio %.3f)\n", form.width(), form.height(),
                form.SceneFit().Scene.width(), form.SceneFit().Scene.height(), form.SceneFit().Ratio);
    TPaintMeter meter;
    form.installEventFilter(&meter);

    const QPoint trayMiddle(500, 300);
    int dragStep = 0;
    const QSize fullSize = form.size();
    std::vector<double> stepMs;
    int edgeStep = 0;
    const auto throwWhenSettled = [&] {
        // Throw again as soon as they settle, as a busy table would.
        if (form.State.Play.DiceAtRest) {
            LaunchThrow(form.State.Play);
            // As the window's click handler would: the resting game wakes.
            form.WakeUp();
        }
    };
    const std::vector<TPhase> phases = {
        {"menu, mouse still", [] {}, nullptr},
        {"tray, five dice in flight",
         [&] {
             ClickMenuItem(form, miClassicGame);
             RunFor(100);   // the set-up screen is drawn
             ClickMenuItem(form, miStartGame);
             RunFor(100);
             if (!form.State.Timers.GameTimer.Enabled)
                 std::fprintf(stderr, "loadprobe: the game did not start\n");
             SendMouse(form, QEvent::MouseMove, trayMiddle, Qt::NoButton);
             SendMouse(form, QEvent::MouseButtonPress, trayMiddle, Qt::LeftButton);
             SendMouse(form, QEvent::MouseButtonRelease, trayMiddle, Qt::NoButton);
         },
         throwWhenSettled},
        {"tray, dice at rest, mouse still", [] {}, nullptr},
        {"tray, camera dragged",
         [&] { SendMouse(form, QEvent::MouseButtonPress, QPoint(700, 450), Qt::LeftButton); },
         [&] {
             // Round and round in small steps, as a hand would move it.
             ++dragStep;
             const QPoint at(700 - (dragStep % 200), 450 - (dragStep % 40));
             SendMouse(form, QEvent::MouseMove, at, Qt::LeftButton);
         }},
        {"edge dragged, dice in flight",
         [&] {
             SendMouse(form, QEvent::MouseButtonRelease, QPoint(600, 400), Qt::NoButton);
             if (form.isMaximized())
                 form.showNormal();
             form.resize(fullSize);
         },
         [&] {
             throwWhenSettled();
             // Out and back between two thirds of the size and the whole,
             // a few pixels a step, as a hand drags the corner.
             ++edgeStep;
             const int phase = edgeStep % 200, reach = phase < 100 ? phase : 200 - phase;
             const QSize size(fullSize.width() * (200 + reach) / 300, fullSize.height() * (200 + reach) / 300);
             QElapsedTimer step;
             step.start();
             form.resize(size);
             form.repaint();
             stepMs.push_back(step.nsecsElapsed() / 1e6);
         }},
    };

    for (const TPhase& phase : phases) {
        phase.Begin();
        // Let the screen settle (a throw launched, a first frame shown) before measuring.
        RunFor(1000);
        if (std::string(phase.Name) == "tray, dice at rest, mouse still")
            for (int wait = 0; wait < 300 && !form.State.Play.DiceAtRest; ++wait)
                RunFor(100);

        QTimer driver;
        driver.setInterval(10);
        if (phase.Tick) {
            QObject::connect(&driver, &QTimer::timeout, phase.Tick);
            driver.start();
        }
        meter.Paints = meter.Pixels = 0;
        const TCostMeter cost;
        RunFor(seconds * 1000);
        const double elapsed = cost.Seconds();
        const double cpu = cost.CpuPercent(), wakeUps = cost.WakeUpsPerSecond();
        driver.stop();
        std::printf("%-34s %8.2f %11.1f %12.1f %16.0f\n", phase.Name, cpu, wakeUps, meter.Paints / elapsed,
                    meter.Pixels / elapsed);
        std::fflush(stdout);
    }
    // The pause after the drag: the whole size, the frame and its pictures
    // composed afresh at its ratio and shown (composed whether or not the
    // drag happened to end at the size it began at).
    form.resize(fullSize);
    form.ScreenChanged();
    QElapsedTimer pause;
    pause.start();
    form.RecomposeAtRatio(form.SceneFit().Ratio);
    const double composedMs = pause.nsecsElapsed() / 1e6;
    form.repaint();
    std::sort(stepMs.begin(), stepMs.end());
    const auto stepAt = [&stepMs](double Share) { return stepMs.empty() ? 0.0 : stepMs[size_t(Share * (stepMs.size() - 1))]; };
    std::printf("steps of the edge drag: %zu, median %.2f ms, 99th %.2f ms, longest %.2f ms; "
                "the frame composed afresh at %dx%d: %.2f ms, and shown: %.2f ms\n",
                stepMs.size(), stepAt(0.5), stepAt(0.99), stepAt(1.0), form.SceneFit().Scene.width(),
                form.SceneFit().Scene.height(), composedMs, pause.nsecsElapsed() / 1e6);
    SendMouse(form, QEvent::MouseButtonRelease, QPoint(600, 400), Qt::NoButton);
    form.close();
    return 0;
}
