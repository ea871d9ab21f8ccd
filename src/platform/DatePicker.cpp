#include "platform/DatePicker.h"

#include "platform/Dialogs.h"
#include "platform/Regional.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace platform {

namespace {

bool isTypedDateKey(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
}

bool opensCalendar(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat());
    lineEdit()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (!m_programChange)
            emit changedByUser(date);
    });
}

void DatePicker::setDateQuietly(const QDate& date)
{
    m_programChange = true;
    setDate(date);
    m_programChange = false;
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        emit clicked();
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    if (typeKey(event)) {
        event->accept();
        return;
    }
    if (opensCalendar(event)) {
        openCalendar();
        event->accept();
        return;
    }
    int key = event->key();
    emit keyDown(&key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    stopTyping();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::hideEvent(QHideEvent* event)
{
    stopTyping();
    QDateEdit::hideEvent(event);
}

bool DatePicker::typeKey(const QKeyEvent* event)
{
    if (isTypedDateKey(event)) {
        const QString typed = m_typed + event->text();
        const TypedDate read = readTypedDate(typed);
        if (read.state == TypedDate::State::Impossible ||
            (read.state == TypedDate::State::Complete &&
             (read.date < minimumDate() || read.date > maximumDate()))) {
            dialogs().beep();
        } else if (read.state == TypedDate::State::Complete) {
            takeTypedDate(read.date);
        } else {
            m_typed = typed;
            showTyped();
        }
        return true;
    }
    if (m_typed.isEmpty())
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
        m_typed.chop(1);
        if (m_typed.isEmpty())
            stopTyping();
        else
            showTyped();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A short date ("1.3.27", "1.3.") is read as the regional conversion reads it; what
        // reads as none stays, so the user can finish it.
        if (const auto date = strToDate(m_typed))
            takeTypedDate(*date);
        else
            dialogs().beep();
        return true;
    default:
        stopTyping();
        return false;
    }
}

void DatePicker::showTyped()
{
    // Past the picker's own reading of its text, which would take "15.0" for no date at all.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(m_typed);
    lineEdit()->setCursorPosition(int(m_typed.size()));
}

void DatePicker::stopTyping()
{
    if (m_typed.isEmpty())
        return;
    m_typed.clear();
    setDateQuietly(date());
}

void DatePicker::takeTypedDate(const QDate& typed)
{
    m_typed.clear();
    if (typed == date()) {
        setDateQuietly(typed);
        emit changedByUser(typed);
    } else {
        setDate(typed);
    }
}

void DatePicker::openCalendar()
{
    // The picker opens its calendar only for a press on its arrow, so the key presses it there.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

} // namespace platform
