#include "app/QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> QuitSignalNumbers{SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the event loop. One pair per
// process, since a signal handler reaches no object.
int SignalSockets[2] = {-1, -1};
struct sigaction PreviousActions[QuitSignalNumbers.size()];

void WriteSignalNumber(int Signal)
{
    // The one thing a handler may safely do here: write one byte. The socket
    // does not block, so a flood of signals drops bytes instead of hanging.
    const int savedErrno = errno;
    const char number = char(Signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &number, 1);
    errno = savedErrno;
}

} // namespace

TQuitSignals::TQuitSignals(QObject* Parent) : QObject(Parent)
{
    if (SignalSockets[0] >= 0)
        return;   // one watcher per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets) != 0)
        return;
    ::fcntl(SignalSockets[0], F_SETFL, ::fcntl(SignalSockets[0], F_GETFL) | O_NONBLOCK);
    FNotifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TQuitSignals::ReadSignal);

    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < QuitSignalNumbers.size(); ++i)
        ::sigaction(QuitSignalNumbers[i], &action, &PreviousActions[i]);
}

TQuitSignals::~TQuitSignals()
{
    if (!FNotifier)
        return;
    // Before the sockets close: a handler must never write to a number that
    // may by then belong to another file.
    for (std::size_t i = 0; i < QuitSignalNumbers.size(); ++i) {
        if (!FQuitRequested) {
            ::sigaction(QuitSignalNumbers[i], &PreviousActions[i], nullptr);
            continue;
        }
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(QuitSignalNumbers[i], &ignore, nullptr);
    }
    delete FNotifier;
    FNotifier = nullptr;
    for (int& socket : SignalSockets) {
        ::close(socket);
        socket = -1;
    }
}

void TQuitSignals::ReadSignal()
{
    // All that is waiting is read, so that the notifier quiets down; the
    // signals after the first are dropped.
    char numbers[16];
    const ssize_t count = ::read(SignalSockets[1], numbers, sizeof numbers);
    if (count <= 0 || FQuitRequested)
        return;
    FQuitRequested = true;
    emit QuitRequested(int(numbers[0]));
}
