#include "platform/Panel.h"

namespace platform {

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void Panel::setColour(const QColor& background)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

QColor Panel::colour() const
{
    return palette().color(QPalette::Window);
}

} // namespace platform
