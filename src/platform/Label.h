#pragma once

#include <QLabel>

namespace platform {

// A label that reports a click with the left mouse button, as the old labels did.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const QString& text = {}, QWidget* parent = nullptr);

    // Background and font colour, painted opaque.
    void setColours(const QColor& background, const QColor& text);
    QColor backgroundColour() const;
    QColor textColour() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace platform
