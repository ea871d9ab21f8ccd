#pragma once

#include <QDateEdit>

namespace platform {

// A date picker with a calendar that tells a change by the user from one made by the program.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Sets the date without reporting a user change.
    void setDateQuietly(const QDate& date);

signals:
    // The user changed the date (keyboard, calendar or arrows).
    void changedByUser(const QDate& date);
    // A mouse button went down on the picker.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A click on the date's text lands in the picker's own text field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_programChange = false;
};

} // namespace platform
