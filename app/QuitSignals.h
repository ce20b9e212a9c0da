#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (the system shutting down, Ctrl+C, the terminal
// or the session going away) become a Qt signal on the thread that made this
// object, so that the game can end as it does when its window is closed.
// The signal handler only writes the signal's number into a socket; the
// event loop reads it there.
//
// Only the first signal asks for the end. The handler stays in place after
// it, so that a second signal, sent by a shutdown that repeats itself or a
// player who presses Ctrl+C twice, cannot cut short the saving the first one
// started and leave a lock file behind; how long that close may take is
// bounded by the close deadline instead (app/CloseDeadline.h).
class TQuitSignals : public QObject {
    Q_OBJECT
public:
    explicit TQuitSignals(QObject* Parent = nullptr);
    // Puts back the handlers that were there before; once a signal has asked
    // for the end, the signals are ignored instead, since what is left of
    // the program's end must not be cut short either.
    ~TQuitSignals() override;

    // False when the socket could not be made: the signals then keep their
    // usual effect of ending the program at once.
    bool Installed() const { return FNotifier != nullptr; }

signals:
    void QuitRequested(int Signal);

private:
    void ReadSignal();

    QSocketNotifier* FNotifier = nullptr;
    bool FQuitRequested = false;
};
