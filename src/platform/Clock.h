#pragma once

#include <QDateTime>

namespace platform {

// The current local date and time. Tests pin it with setClockForTests.
QDateTime now();
QDate today();

// Pins the clock to a fixed moment; an invalid value gives the real clock back.
void setClockForTests(const QDateTime& fixed);

}
