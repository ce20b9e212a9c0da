/*
 * Polls a condition between short turns of the event loop.
 */
#include "support/SpinEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool SpinUntil(const std::function<bool()>& Done, int MaxMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!Done() && clock.elapsed() < MaxMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // Asked again, since the last turn may have fulfilled Done as time ran out.
    return Done();
}

void Spin(int Ms)
{
    SpinUntil([] { return false; }, Ms);
}
