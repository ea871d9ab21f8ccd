#include "platform/Gestaltung.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A control placed at (20, 30) sized 100 x 40 on a 400 x 300 parent, anchored 10 pixels from the
// parent's edge with the least 5, and the parent then made 25 x 35 (too small for it), 110 x 75 (a little too
// small for its place) and 600 x 500, in this order.
TEST(Gestaltung, AnAnchoredControlFollowsItsParentsEdge)
{
    const struct
    {
        const char* fall;
        Qt::Edge kante;
        platform::Follow wie;
        QRect klein;
        QRect knapp;
        QRect gross;
    } faelle[] = {
        {"stretches right", Qt::RightEdge, platform::Follow::Stretch, QRect(20, 30, 5, 40),
         QRect(20, 30, 80, 40), QRect(20, 30, 570, 40)},
        {"stretches down", Qt::BottomEdge, platform::Follow::Stretch, QRect(20, 30, 100, 5),
         QRect(20, 30, 100, 35), QRect(20, 30, 100, 460)},
        {"moves right", Qt::RightEdge, platform::Follow::Move, QRect(-85, 30, 100, 40), QRect(0, 30, 100, 40),
         QRect(490, 30, 100, 40)},
        {"moves down", Qt::BottomEdge, platform::Follow::Move, QRect(20, -15, 100, 40),
         QRect(20, 25, 100, 40), QRect(20, 450, 100, 40)},
        // Where there is room, back at its place and no larger.
        {"shrinks from the right", Qt::RightEdge, platform::Follow::Shrink, QRect(20, 30, 5, 40),
         QRect(20, 30, 80, 40), QRect(20, 30, 100, 40)},
        {"shrinks from below", Qt::BottomEdge, platform::Follow::Shrink, QRect(20, 30, 100, 5),
         QRect(20, 30, 100, 35), QRect(20, 30, 100, 40)},
        // Never beyond the least left or top, 5.
        {"gives way to the left", Qt::RightEdge, platform::Follow::GiveWay, QRect(5, 30, 100, 40),
         QRect(5, 30, 100, 40), QRect(20, 30, 100, 40)},
        {"gives way upwards", Qt::BottomEdge, platform::Follow::GiveWay, QRect(20, 5, 100, 40),
         QRect(20, 25, 100, 40), QRect(20, 30, 100, 40)},
    };
    for (const auto& f : faelle) {
        QWidget eltern;
        eltern.resize(400, 300);
        auto* control = new QWidget(&eltern);
        control->setGeometry(20, 30, 100, 40);
        platform::anchor(*control, f.kante, 10, f.wie, 5);
        eltern.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&eltern));
        for (const auto& [groesse, erwartet] :
             {std::pair{QSize(25, 35), f.klein}, std::pair{QSize(110, 75), f.knapp},
              std::pair{QSize(600, 500), f.gross}}) {
            eltern.resize(groesse);
            EXPECT_TRUE(QTest::qWaitFor([&] { return eltern.size() == groesse; }, 1000)) << f.fall;
            EXPECT_EQ(control->geometry(), erwartet)
                << f.fall << " at " << groesse.width() << "x" << groesse.height();
        }
    }
}

} // namespace
