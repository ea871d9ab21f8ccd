#include "platform/DatePicker.h"

#include "platform/Regional.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace platform {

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

} // namespace platform
