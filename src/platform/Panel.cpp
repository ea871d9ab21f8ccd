#include "platform/Panel.h"

#include "platform/Gestaltung.h"

namespace platform {

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void Panel::setColour(const QColor& background)
{
    setBackgroundColour(*this, background);
}

QColor Panel::colour() const
{
    return palette().color(QPalette::Window);
}

} // namespace platform
