#include "platform/SpeedButton.h"

namespace platform {

SpeedButton::SpeedButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

} // namespace platform
