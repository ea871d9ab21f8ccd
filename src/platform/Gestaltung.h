#pragma once

#include "platform/Fonts.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace platform {

class Panel;
class SpeedButton;
class StringGrid;

// The program's look, named once, and the small steps every window's layout function is made of.
// Colours go through the palette; a style sheet is used only where a palette cannot say it (a
// grid's lines and title cells).

namespace colours {
// The light grey of the button panels at a window's left, the title bars, the plan grids' title
// cells and the chosen project.
inline constexpr QColor panel{0xE4, 0xE4, 0xE4};
// A window's face where it is not white; the sunken boxes that show a value.
inline constexpr QColor windowFace{0xF0, 0xF0, 0xF0};
// The lines between the cells of a grid.
inline constexpr QColor gridLines{0xA0, 0xA0, 0xA0};
// The off-white of the plan grid and the project list.
inline constexpr QColor listFace{0xF9, 0xF9, 0xF9};
// The captions of fields, and the chosen entry of an open list.
inline constexpr QColor navy{0x00, 0x00, 0x80};
// The light blue of shaded title cells, of a painted button and of the list cell being chosen in.
inline constexpr QColor lightBlue{0xA6, 0xCA, 0xF0};
// The foot of a shaded title, and the box of a choice that cannot be taken.
inline constexpr QColor silver{0xC0, 0xC0, 0xC0};
} // namespace colours

// The window fonts, each face at a character height in pixels.
QFont tahoma(int pixels, bool bold = false);
QFont msSansSerif(int pixels, bool bold = false);
QFont microsoftSansSerif(int pixels, bool bold = false);
QFont arial(int pixels, bool bold = false);

// How a window starts: its object name, its caption, its font and face where they are not the
// program's, and its size, fixed or the one it opens in.
struct WindowLook
{
    const char* name;
    QString title;
    QSize size;
    bool fixedSize = false;
    std::optional<QColor> face = {};
    std::optional<QFont> font = {};
};
void setWindowLook(QWidget& window, const WindowLook& look);

// A control with its object name at a fixed place on its parent; `arguments` go before the parent
// into its constructor (a caption, a title).
template <typename Control, typename... Arguments>
Control* controlAt(QWidget* parent, const char* name, const QRect& place, const Arguments&... arguments)
{
    auto* control = new Control(arguments..., parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// A caption at a place on its parent, as large as its text.
QLabel* labelAt(QWidget* parent, const QString& text, int x, int y);

// How a caption looks: its font and, where it is not the window's, the colour of its text.
struct TextLook
{
    QFont font;
    std::optional<QColor> colour = {};
};

// The look of a field's caption: small bold navy letters.
TextLook fieldCaption();

// A caption with its object name (none when `name` is null) at a place on its parent, in `look`,
// as large as its text.
QLabel* labelAt(QWidget* parent, const char* name, const QString& text, int x, int y, const TextLook& look);

// What the buttons of a window share: their font (the window's when none is given) and the least
// height a layout gives them.
struct ButtonLook
{
    std::optional<QFont> font;
    int minimumHeight = 0;
};

// A speed button with its object name, for a window that places it through a layout; and one at a
// fixed place on its parent.
SpeedButton* speedButton(QWidget* parent, const char* name, const QString& text, const ButtonLook& look = {});
SpeedButton* speedButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place,
                           const ButtonLook& look = {});

// A push button with its object name at a fixed place. Return in the window presses none of them:
// in these windows each button is a decision of its own, never a default.
QPushButton* pushButtonAt(QWidget* parent, const char* name, const QString& text, const QRect& place,
                          const ButtonLook& look = {});

// A panel with its object name in `colour`.
Panel* panel(QWidget* parent, const char* name, const QColor& colour);

// The row a window with a button panel at its left is laid out in: no margins, no gaps.
QHBoxLayout* windowRow(QWidget& window);

// The grey button panel at the left of a window, `width` pixels wide, as the first part of the
// window's row.
Panel* leftPanel(QBoxLayout& row, const char* name, int width);

// The working part beside the left panel: a column filling the rest of the window's row, with
// `margins` and `spacing`; the part it lays out has the object name `name` (none when null).
QVBoxLayout* workColumn(QBoxLayout& row, const QMargins& margins, int spacing, const char* name = nullptr);

// The column the left panel's buttons stand in, from 60 pixels below its top, `spacing` apart.
QVBoxLayout* buttonColumn(Panel& panel, int spacing);

// A panel showing one line of text, as the old panels showed their caption: the label, named after
// the panel with "_Caption", between margins of 8 pixels at the sides.
QLabel* panelCaption(Panel& panel, const QFont& font, Qt::Alignment alignment);

// The grey title bar at the top of a window's working part, 41 pixels high, its caption centred in
// large bold letters.
struct TitlePanel
{
    Panel* panel;
    QLabel* caption;
};
TitlePanel titlePanel(QBoxLayout& column, const char* name);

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
    QColor lines = colours::gridLines;
    QColor titleCells = colours::windowFace;
    // Title cells shaded from grey at the top to `titleCells` at the bottom.
    bool shadedTitles = false;
    bool frame = true;
};
void setGridLook(StringGrid& grid, const GridLook& look);

// How a control placed at a fixed place follows its window's size (windows laid out by layouts
// follow through them): the control's right or bottom edge (Qt::RightEdge, Qt::BottomEdge) stays
// `distance` pixels from the same edge of its parent whenever the parent changes its size.
// Stretch and Move follow the edge both ways: the control stretches, its left and top edges
// staying where they are, never narrower or lower than `least`; or it moves with that edge,
// keeping its size. Shrink and GiveWay follow it only where the parent is too small for the place
// the control has when it is anchored, so that it ends inside a window on a small screen and
// stands at that place on any larger one: the control gives up width or height, never below
// `least`; or it moves back towards the left or top, keeping its size, never beyond the left or
// top `least`, so that it stays clear of the controls there.
enum class Follow
{
    Stretch,
    Move,
    Shrink,
    GiveWay
};
void anchor(QWidget& control, Qt::Edge edge, int distance, Follow how = Follow::Stretch, int least = 1);

} // namespace platform
