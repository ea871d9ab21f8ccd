#include "platform/Gestaltung.h"

#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {

// Follows the parent's resizes for one anchored control.
class Anker : public QObject
{
public:
    Anker(QWidget& control, Qt::Edge edge, int distance, int minimumExtent)
        : QObject(&control), m_control(control), m_edge(edge), m_abstand(distance),
          m_mindestens(minimumExtent)
    {
        control.parentWidget()->installEventFilter(this);
        folgen();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control.parentWidget() && event->type() == QEvent::Resize)
            folgen();
        return false;
    }

private:
    void folgen()
    {
        const QWidget* parent = m_control.parentWidget();
        const QRect ort = m_control.geometry();
        if (m_edge == Qt::RightEdge)
            m_control.resize(std::max(m_mindestens, parent->width() - m_abstand - ort.x()), ort.height());
        else if (m_edge == Qt::BottomEdge)
            m_control.resize(ort.width(), std::max(m_mindestens, parent->height() - m_abstand - ort.y()));
    }

    QWidget& m_control;
    Qt::Edge m_edge;
    int m_abstand;
    int m_mindestens;
};

} // namespace

QLabel* labelAt(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

SpeedButton* speedButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new SpeedButton(text, parent);
    button->setObjectName(name);
    return button;
}

SpeedButton* speedButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    SpeedButton* button = speedButton(parent, name, text);
    button->setGeometry(place);
    return button;
}

QPushButton* pushButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

void setBackgroundColour(QWidget& widget, const QColor& colour)
{
    // Each kind of control paints its background in a colour role of its own; a window's colour
    // must not reach the edits and lists on it, which keep theirs.
    QPalette p = widget.palette();
    if (auto* liste = qobject_cast<QComboBox*>(&widget)) {
        p.setColor(QPalette::Button, colour);
        p.setColor(QPalette::Base, colour);
        // The open list is a window of its own that does not take the list's palette.
        QPalette offen = liste->view()->palette();
        offen.setColor(QPalette::Base, colour);
        offen.setColor(QPalette::Window, colour);
        liste->view()->setPalette(offen);
    } else if (qobject_cast<QAbstractScrollArea*>(&widget) || qobject_cast<QLineEdit*>(&widget) ||
               qobject_cast<QAbstractSpinBox*>(&widget)) {
        p.setColor(QPalette::Base, colour);
    } else {
        p.setColor(QPalette::Window, colour);
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(p);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette p = widget.palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(gruppe, rolle, colour);
    }
    widget.setPalette(p);
}

void setHighlightColours(QWidget& widget, const QColor& background, const QColor& text)
{
    const auto setzen = [&](QWidget& w) {
        QPalette p = w.palette();
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(gruppe, QPalette::Highlight, background);
            p.setColor(gruppe, QPalette::HighlightedText, text);
        }
        w.setPalette(p);
    };
    setzen(widget);
    // A drop-down list's open list is a window of its own that does not take the list's palette.
    if (auto* liste = qobject_cast<QComboBox*>(&widget))
        setzen(*liste->view());
}

void setGridLook(StringGrid& grid, const GridLook& look)
{
    setBackgroundColour(grid, look.background);
    const QString titelHintergrund =
        look.shadedTitles
            ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c0c0c0, stop:1 %1)")
                  .arg(look.titleCells.name())
            : look.titleCells.name();
    grid.setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; %2 }"
                                      "QHeaderView::section { background-color: %3; border: 1px solid %1; }")
                           .arg(look.lines.name(), look.frame ? QString() : QStringLiteral("border: none;"),
                                titelHintergrund));
}

void anchor(QWidget& control, Qt::Edge edge, int distance, int minimumExtent)
{
    Q_ASSERT(edge == Qt::RightEdge || edge == Qt::BottomEdge);
    new Anker(control, edge, distance, minimumExtent);
}

} // namespace platform
