#pragma once

#include <QPushButton>

namespace platform {

// A flat tool button: it never takes the focus and Enter in a field of its window never
// presses it.
class SpeedButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SpeedButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace platform
