#include "platform/Gestaltung.h"

#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

namespace {

// Follows the parent's resizes for one anchored control.
class Anker : public QObject
{
public:
    Anker(QWidget& control, Qt::Edge edge, int distance, Follow how, int least)
        : QObject(&control), m_control(control), m_edge(edge), m_abstand(distance), m_wie(how),
          m_mindestens(least), m_ort(control.geometry())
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
        const bool rechts = m_edge == Qt::RightEdge;
        const int kante = rechts ? parent->width() - m_abstand : parent->height() - m_abstand;
        switch (m_wie) {
        case Follow::Stretch:
            ausdehnen(ort, kante - (rechts ? ort.x() : ort.y()));
            break;
        case Follow::Shrink:
            ausdehnen(
                ort, std::min(rechts ? m_ort.width() : m_ort.height(), kante - (rechts ? ort.x() : ort.y())));
            break;
        case Follow::Move:
            verschieben(ort, kante - (rechts ? ort.width() : ort.height()));
            break;
        case Follow::GiveWay:
            verschieben(ort, std::max(m_mindestens, std::min(rechts ? m_ort.x() : m_ort.y(),
                                                             kante - (rechts ? ort.width() : ort.height()))));
            break;
        }
    }

    // The control's width or height along the anchored edge, never below the least extent.
    void ausdehnen(const QRect& ort, int ausdehnung)
    {
        ausdehnung = std::max(m_mindestens, ausdehnung);
        if (m_edge == Qt::RightEdge)
            m_control.resize(ausdehnung, ort.height());
        else
            m_control.resize(ort.width(), ausdehnung);
    }

    // The control's left or top edge.
    void verschieben(const QRect& ort, int anfang)
    {
        if (m_edge == Qt::RightEdge)
            m_control.move(anfang, ort.y());
        else
            m_control.move(ort.x(), anfang);
    }

    QWidget& m_control;
    Qt::Edge m_edge;
    int m_abstand;
    Follow m_wie;
    // The least width or height, or for GiveWay the least left or top.
    int m_mindestens;
    // The place the control was given, which Shrink and GiveWay never go beyond.
    QRect m_ort;
};

// Gives a button its name, its window's button look and, when it has one, its place.
template <typename Button>
Button* knopf(Button* button, const char* name, const ButtonLook& look, const QRect& place)
{
    button->setObjectName(name);
    if (look.font)
        button->setFont(*look.font);
    if (look.minimumHeight > 0)
        button->setMinimumHeight(look.minimumHeight);
    if (place.isValid())
        button->setGeometry(place);
    return button;
}

} // namespace

QFont tahoma(int pixels, bool bold)
{
    return pixelFont(familyName(Face::Tahoma), pixels, bold);
}

QFont msSansSerif(int pixels, bool bold)
{
    return pixelFont(familyName(Face::MsSansSerif), pixels, bold);
}

QFont microsoftSansSerif(int pixels, bool bold)
{
    return pixelFont(familyName(Face::MicrosoftSansSerif), pixels, bold);
}

QFont arial(int pixels, bool bold)
{
    return pixelFont(familyName(Face::Arial), pixels, bold);
}

void setWindowLook(QWidget& window, const WindowLook& look)
{
    window.setObjectName(look.name);
    window.setWindowTitle(look.title);
    if (look.font)
        window.setFont(*look.font);
    if (look.face)
        setBackgroundColour(window, *look.face);
    if (look.fixedSize)
        window.setFixedSize(look.size);
    else
        window.resize(look.size);
}

QLabel* labelAt(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

TextLook fieldCaption()
{
    return {msSansSerif(11, true), colours::navy};
}

QLabel* labelAt(QWidget* parent, const char* name, const QString& text, int x, int y, const TextLook& look)
{
    QLabel* label = labelAt(parent, text, x, y);
    if (name)
        label->setObjectName(name);
    label->setFont(look.font);
    if (look.colour)
        setTextColour(*label, *look.colour);
    label->adjustSize();
    return label;
}

SpeedButton* speedButton(QWidget* parent, const char* name, const QString& text, const ButtonLook& look)
{
    return knopf(new SpeedButton(text, parent), name, look, QRect());
}

SpeedButton* speedButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place,
                           const ButtonLook& look)
{
    return knopf(new SpeedButton(text, parent), name, look, place);
}

QPushButton* pushButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place,
                          const ButtonLook& look)
{
    QPushButton* button = knopf(new QPushButton(text, parent), name, look, place);
    button->setAutoDefault(false);
    return button;
}

Panel* panel(QWidget* parent, const char* name, const QColor& colour)
{
    auto* p = new Panel(parent);
    p->setObjectName(name);
    p->setColour(colour);
    return p;
}

QHBoxLayout* windowRow(QWidget& window)
{
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

Panel* leftPanel(QBoxLayout& row, const char* name, int width)
{
    Panel* links = panel(row.parentWidget(), name, colours::panel);
    links->setFixedWidth(width);
    row.addWidget(links);
    return links;
}

QVBoxLayout* workColumn(QBoxLayout& row, const QMargins& margins, int spacing, const char* name)
{
    auto* teil = new QWidget(row.parentWidget());
    if (name)
        teil->setObjectName(name);
    auto* spalte = new QVBoxLayout(teil);
    spalte->setContentsMargins(margins);
    spalte->setSpacing(spacing);
    row.addWidget(teil, 1);
    return spalte;
}

QVBoxLayout* buttonColumn(Panel& panel, int spacing)
{
    auto* spalte = new QVBoxLayout(&panel);
    spalte->setContentsMargins(12, 60, 12, 12);
    spalte->setSpacing(spacing);
    return spalte;
}

QLabel* panelCaption(Panel& panel, const QFont& font, Qt::Alignment alignment)
{
    auto* layout = new QHBoxLayout(&panel);
    layout->setContentsMargins(8, 0, 8, 0);
    auto* text = new QLabel(&panel);
    text->setObjectName(panel.objectName() + QStringLiteral("_Caption"));
    text->setFont(font);
    text->setAlignment(alignment);
    layout->addWidget(text);
    return text;
}

TitlePanel titlePanel(QBoxLayout& column, const char* name)
{
    Panel* titel = panel(column.parentWidget(), name, colours::panel);
    titel->setFixedHeight(41);
    QLabel* caption = panelCaption(*titel, tahoma(16, true), Qt::AlignCenter);
    column.addWidget(titel);
    return {titel, caption};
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
        look.shadedTitles ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                                .arg(colours::silver.name(), look.titleCells.name())
                          : look.titleCells.name();
    grid.setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; %2 }"
                                      "QHeaderView::section { background-color: %3; border: 1px solid %1; }")
                           .arg(look.lines.name(), look.frame ? QString() : QStringLiteral("border: none;"),
                                titelHintergrund));
}

void anchor(QWidget& control, Qt::Edge edge, int distance, Follow how, int least)
{
    Q_ASSERT(edge == Qt::RightEdge || edge == Qt::BottomEdge);
    new Anker(control, edge, distance, how, least);
}

} // namespace platform
