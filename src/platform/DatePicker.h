#pragma once

#include <QDateEdit>

namespace platform {

// A date picker with a calendar that tells a change by the user from one made by the program.
// A date typed straight through, with or without its dots ("15.03.2027", "15032027"), is shown
// as typed and taken once it is whole: the picker's own sections would move on by themselves
// after "15" and let the dot skip the month, and would refuse a 31st while the month has 30 days.
// F4 and Alt+Down open the calendar, as a click on the arrow does. The mouse wheel over the
// picker never changes its date: the picker may lie over a grid, and the wheel meant for the grid
// would step the date of the row it covers.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Sets the date without reporting a user change.
    void setDateQuietly(const QDate& date);

signals:
    // The user changed the date (keyboard, calendar or arrows). A whole date typed reports the
    // change even when it is the date shown: the user chose it.
    void changedByUser(const QDate& date);
    // A mouse button went down on the picker.
    void clicked();
    // A key went down that typing a date does not take; set *key to 0 to swallow it. A date
    // being typed is given up before.
    void keyDown(int* key, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A click on the date's text lands in the picker's own text field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes a key into the date being typed; false for a key that is not part of typing.
    bool typeKey(const QKeyEvent* event);
    void showTyped();
    // Gives up the date being typed and shows the picker's date again.
    void stopTyping();
    void takeTypedDate(const QDate& date);
    void openCalendar();

    bool m_programChange = false;
    QString m_typed;
};

} // namespace platform
