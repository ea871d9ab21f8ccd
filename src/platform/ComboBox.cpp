#include "platform/ComboBox.h"

#include <QKeyEvent>

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    emit keyDown(&key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace platform
