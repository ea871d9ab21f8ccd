#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ClockTest : public testing::Test
{
protected:
    void TearDown() override { setClockForTests(QDateTime()); }

    // A timer due at once: while it has not fired, no event was handled since it was queued.
    void ereignisEinreihen()
    {
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { ereignis = true; });
    }

    bool ereignis = false;
};

TEST_F(ClockTest, CanBePinnedAndReleased)
{
    const QDateTime fixed(QDate(2001, 9, 9), QTime(3, 46, 40));
    setClockForTests(fixed);
    EXPECT_EQ(now(), fixed);
    EXPECT_EQ(today(), QDate(2001, 9, 9));

    setClockForTests(QDateTime());
    const QDateTime real = QDateTime::currentDateTime();
    EXPECT_LE(qAbs(now().secsTo(real)), 5);
    EXPECT_EQ(today(), now().date());
}

TEST_F(ClockTest, APauseMovesAPinnedClockForwardWithoutWaitingOrHandlingEvents)
{
    const QDateTime fixed(QDate(2026, 3, 15), QTime(23, 59, 59, 500));
    const struct
    {
        int millisekunden;
        QDateTime danach;
    } faelle[] = {
        {1000, QDateTime(QDate(2026, 3, 16), QTime(0, 0, 0, 500))},
        {100, fixed.addMSecs(100)},
        {0, fixed},
        {-5, fixed},
        // An hour passes on the pinned clock at once; the real one would make the test time out.
        {3600000, fixed.addSecs(3600)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.millisekunden);
        setClockForTests(fixed);
        ereignis = false;
        ereignisEinreihen();
        QElapsedTimer uhr;
        uhr.start();

        pause(fall.millisekunden);

        EXPECT_LT(uhr.elapsed(), 1000);
        EXPECT_EQ(now(), fall.danach);
        EXPECT_FALSE(ereignis);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ereignis);
    }

    // Pauses add up.
    setClockForTests(fixed);
    pause(1000);
    pause(1000);
    EXPECT_EQ(now(), fixed.addSecs(2));
}

TEST_F(ClockTest, APauseOnTheRealClockWaitsWithoutHandlingEvents)
{
    ereignisEinreihen();
    QElapsedTimer uhr;
    uhr.start();

    pause(50);

    EXPECT_GE(uhr.elapsed(), 50);
    EXPECT_FALSE(ereignis);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ereignis);
}

} // namespace
