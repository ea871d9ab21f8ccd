#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {

class SpeedButton;
class StringGrid;

// The small steps every window's layout function is made of. Colours go through the palette;
// a style sheet is used only where a palette cannot say it (a grid's lines and title cells).

// A caption at a place on its parent, as large as its text.
QLabel* labelAt(QWidget* parent, const QString& text, int x, int y);

// A speed button with its object name, for a window that places it through a layout; and one at a
// fixed place on its parent.
SpeedButton* speedButton(QWidget* parent, const char* name, const QString& text);
SpeedButton* speedButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place);

// A push button with its object name at a fixed place. Return in the window presses none of them:
// in these windows each button is a decision of its own, never a default.
QPushButton* pushButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place);

// An opaque background in `colour`: a window's or label's face, an edit's or list's text area, a
// drop-down list's box and its open list.
void setBackgroundColour(QWidget& widget, const QColor& colour);

// The colour of the control's text while it is enabled; disabled, it keeps the greyed look.
void setTextColour(QWidget& widget, const QColor& colour);

// The colours of the chosen entry of a list, or of the entry under the mouse in an open list.
void setHighlightColours(QWidget& widget, const QColor& background, const QColor& text);

// How a string grid looks: its cells' background, its lines and its title cells.
struct GridLook
{
    QColor background;
    QColor lines = QColor(0xA0, 0xA0, 0xA0);
    QColor titleCells = QColor(0xF0, 0xF0, 0xF0);
    // Title cells shaded from grey at the top to `titleCells` at the bottom.
    bool shadedTitles = false;
    bool frame = true;
};
void setGridLook(StringGrid& grid, const GridLook& look);

// Keeps the control's right or bottom edge (Qt::RightEdge, Qt::BottomEdge) `distance` pixels from
// the same edge of its parent whenever the parent changes its size, its left and top edges staying
// where they are: the control grows and shrinks with its parent, never below `minimumExtent`.
void anchor(QWidget& control, Qt::Edge edge, int distance, int minimumExtent = 1);

} // namespace platform
