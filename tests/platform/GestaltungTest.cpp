#include "platform/Gestaltung.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A control placed at (20, 30) sized 100 x 40 on a 400 x 300 parent, anchored, and the parent
// then made 600 x 500 and 25 x 35, too small for it.
TEST(Gestaltung, AnAnchoredControlStretchesOrMovesWithItsParentsEdge)
{
    const struct
    {
        const char* fall;
        Qt::Edge kante;
        platform::Follow wie;
        QRect gross;
        QRect klein;
    } faelle[] = {
        {"stretches right", Qt::RightEdge, platform::Follow::Stretch, QRect(20, 30, 570, 40),
         QRect(20, 30, 5, 40)},
        {"stretches down", Qt::BottomEdge, platform::Follow::Stretch, QRect(20, 30, 100, 460),
         QRect(20, 30, 100, 5)},
        {"moves right", Qt::RightEdge, platform::Follow::Move, QRect(490, 30, 100, 40),
         QRect(-85, 30, 100, 40)},
        {"moves down", Qt::BottomEdge, platform::Follow::Move, QRect(20, 450, 100, 40),
         QRect(20, -15, 100, 40)},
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
             {std::pair{QSize(600, 500), f.gross}, std::pair{QSize(25, 35), f.klein}}) {
            eltern.resize(groesse);
            EXPECT_TRUE(QTest::qWaitFor([&] { return eltern.size() == groesse; }, 1000)) << f.fall;
            EXPECT_EQ(control->geometry(), erwartet) << f.fall;
        }
    }
}

} // namespace
