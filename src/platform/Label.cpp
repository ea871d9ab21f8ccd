#include "platform/Label.h"

#include "platform/Gestaltung.h"

#include <QMouseEvent>

namespace platform {

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAutoFillBackground(true);
}

void Label::setColours(const QColor& background, const QColor& text)
{
    setBackgroundColour(*this, background);
    setTextColour(*this, text);
}

QColor Label::backgroundColour() const
{
    return palette().color(QPalette::Window);
}

QColor Label::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace platform
