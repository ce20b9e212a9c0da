#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (the system shutting down, Ctrl+C, the terminal
// or the session going away) become a Qt signal on the thread that made this
// object, so that the game can end as it does when its window is closed.
// The signal handler only writes the signal's number into a socket; the
// event loop reads it there.
//
// The handler resets itself when it runs (SA_RESETHAND): a second signal of
// the same kind ends the program at once, for a player whose game does not
// end the orderly way.
class TQuitSignals : public QObject {
    Q_OBJECT
public:
    explicit TQuitSignals(QObject* Parent = nullptr);
    // Puts back the handlers that were there before.
    ~TQuitSignals() override;

    // False when the socket could not be made: the signals then keep their
    // usual effect of ending the program at once.
    bool Installed() const { return FNotifier != nullptr; }

signals:
    void QuitRequested(int Signal);

private:
    void ReadSignal();

    QSocketNotifier* FNotifier = nullptr;
};
