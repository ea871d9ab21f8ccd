#pragma once

#include <QDateTime>

namespace platform {

// The current local date and time. Tests pin it with setClockForTests.
QDateTime now();
QDate today();

// Waits, handling no events meanwhile: the window stays as it is painted. A pinned clock is not
// waited on: it is moved forward by the pause at once, so a test sees the time pass without
// waiting for it.
void pause(int milliseconds);

// Pins the clock to a fixed moment; an invalid value gives the real clock back.
void setClockForTests(const QDateTime& fixed);

} // namespace platform
