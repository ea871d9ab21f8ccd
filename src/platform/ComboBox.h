#pragma once

#include <QComboBox>

namespace platform {

// A drop-down list without free text that reports the keys going down in it, so that a window
// can give a key such as Delete a meaning of its own.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

signals:
    // A key went down while the list has the focus; set *key to 0 to swallow it.
    void keyDown(int* key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
