#include "Clock.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace platform {

namespace {

// The pinned moment is shared by every thread, so it is guarded like any other shared state.
QMutex& pinMutex()
{
    static QMutex mutex;
    return mutex;
}

QDateTime& pinnedMoment()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime now()
{
    QMutexLocker lock(&pinMutex());
    const QDateTime& pinned = pinnedMoment();
    return pinned.isValid() ? pinned : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClockForTests(const QDateTime& fixed)
{
    QMutexLocker lock(&pinMutex());
    pinnedMoment() = fixed;
}

void pause(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    {
        QMutexLocker lock(&pinMutex());
        QDateTime& pinned = pinnedMoment();
        if (pinned.isValid()) {
            pinned = pinned.addMSecs(milliseconds);
            return;
        }
    }
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace platform
