#include "platform/DatePicker.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Taste
{
    QString text;
    Qt::Key key = Qt::Key_unknown;
};

// Typed text, then a key of its own.
std::vector<Taste> tasten(const QString& text, Qt::Key danach = Qt::Key_unknown)
{
    std::vector<Taste> folge{{text}};
    if (danach != Qt::Key_unknown)
        folge.push_back({{}, danach});
    return folge;
}

TEST(DatePicker, ADateTypedKeyByKeyIsShownAsTypedAndTakenWhole)
{
    const QDate gezeigt(2026, 2, 15);
    const struct
    {
        const char* fall;
        std::vector<Taste> eingabe;
        QDate datum;
        int aenderungen;
        QString feld;
        int pieptoene;
    } faelle[] = {
        {"with dots", tasten("15.03.2027"), QDate(2027, 3, 15), 1, "15.03.2027", 0},
        {"without dots", tasten("31122027"), QDate(2027, 12, 31), 1, "31.12.2027", 0},
        {"half a date", tasten("15.0"), gezeigt, 0, "15.0", 0},
        {"the date shown", tasten("15022026"), gezeigt, 1, "15.02.2026", 0},
        {"a short date ended by Return", tasten("1.3.27", Qt::Key_Return), QDate(2027, 3, 1), 1, "01.03.2027",
         0},
        {"Return on what reads as no date", tasten("15", Qt::Key_Return), gezeigt, 0, "15", 1},
        {"Escape gives up", tasten("15.0", Qt::Key_Escape), gezeigt, 0, "15.02.2026", 0},
        {"another key gives up", tasten("15.0", Qt::Key_Home), gezeigt, 0, "15.02.2026", 0},
        {"a refused key", tasten("32"), gezeigt, 0, "3", 1},
        {"a day the month lacks", tasten("31.04.2027"), gezeigt, 0, "31.04.202", 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        ScopedDialogs dialoge;
        platform::DatePicker picker;
        picker.setDateQuietly(gezeigt);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        int aenderungen = 0;
        QObject::connect(&picker, &platform::DatePicker::changedByUser, &picker, [&] { ++aenderungen; });

        for (const Taste& taste : fall.eingabe) {
            if (taste.key == Qt::Key_unknown)
                QTest::keyClicks(&picker, taste.text);
            else
                QTest::keyClick(&picker, taste.key);
        }

        EXPECT_EQ(picker.date(), fall.datum);
        EXPECT_EQ(aenderungen, fall.aenderungen);
        EXPECT_EQ(picker.findChild<QLineEdit*>()->text(), fall.feld);
        EXPECT_EQ(dialoge->kinds(), QStringList(fall.pieptoene, "beep"));
    }
}

TEST(DatePicker, BackspaceTakesBackATypedKeyAndLeavingDropsWhatIsHalfTyped)
{
    ScopedDialogs dialoge;
    platform::DatePicker picker;
    picker.setDateQuietly(QDate(2026, 2, 15));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QTest::keyClicks(&picker, "15.05");
    QTest::keyClick(&picker, Qt::Key_Backspace);
    QTest::keyClicks(&picker, "4.2027");
    EXPECT_EQ(picker.date(), QDate(2027, 4, 15));

    QTest::keyClicks(&picker, "01.0");
    picker.hide();
    EXPECT_EQ(picker.date(), QDate(2027, 4, 15));
    EXPECT_EQ(picker.findChild<QLineEdit*>()->text(), "15.04.2027");
}

TEST(DatePicker, F4AndAltDownOpenTheCalendar)
{
    const struct
    {
        const char* fall;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalter;
        bool oeffnet;
    } faelle[] = {
        {"F4", Qt::Key_F4, Qt::NoModifier, true},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, true},
        {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        ScopedDialogs dialoge;
        platform::DatePicker picker;
        picker.setDateQuietly(QDate(2026, 2, 15));
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        int aenderungen = 0;
        QObject::connect(&picker, &platform::DatePicker::changedByUser, &picker, [&] { ++aenderungen; });

        QTest::keyClick(&picker, fall.taste, fall.umschalter);

        QCalendarWidget* kalender = picker.calendarWidget();
        EXPECT_EQ(QTest::qWaitFor([&] { return kalender->isVisible(); }, 200), fall.oeffnet);
        EXPECT_EQ(picker.date(), QDate(2026, 2, 15)) << "opening changes no date";
        EXPECT_EQ(aenderungen, 0);
        if (!fall.oeffnet)
            continue;
        EXPECT_EQ(kalender->selectedDate(), QDate(2026, 2, 15));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !kalender->isVisible(); }));
        EXPECT_EQ(picker.date(), QDate(2026, 2, 16));
        EXPECT_EQ(aenderungen, 1);
    }
}

// The wheel meant for what lies under the picker must not step its date.
TEST(DatePicker, TheWheelOverThePickerChangesNoDate)
{
    platform::DatePicker picker;
    picker.setDateQuietly(QDate(2026, 2, 15));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    int aenderungen = 0;
    QObject::connect(&picker, &platform::DatePicker::changedByUser, &picker, [&] { ++aenderungen; });

    for (QWidget* ziel :
         {static_cast<QWidget*>(&picker), static_cast<QWidget*>(picker.findChild<QLineEdit*>())}) {
        const QPoint mitte = ziel->rect().center();
        QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ziel, &rad);
    }

    EXPECT_EQ(picker.date(), QDate(2026, 2, 15));
    EXPECT_EQ(aenderungen, 0);
}

} // namespace
