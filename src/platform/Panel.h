#pragma once

#include <QFrame>

namespace platform {

// A plain panel that holds other controls, with a background colour of its own. Code that acts
// only on panels tells them from other frames by this type.
class Panel : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

    void setColour(const QColor& background);
    QColor colour() const;
};

} // namespace platform
