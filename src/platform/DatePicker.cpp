#include "platform/DatePicker.h"

#include "platform/Regional.h"

#include <QMouseEvent>

namespace platform {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat());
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

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QDateEdit::mousePressEvent(event);
}

}
