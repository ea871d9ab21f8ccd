#pragma once

#include <QString>

namespace platform {

// Where a text's reference point lies: its top left or its top right corner.
enum class Ausrichtung
{
    Links,
    Rechts
};

// A print job's drawing surface in metric units: one unit is 0.1 mm, the origin is the top left
// corner of the printable area, y grows upward, so everything on a page lies at y <= 0. Font
// heights are character cell heights and pen widths are in the same units. Like a printer's
// canvas it keeps its font, brush, pen and alignment from one call to the next. Texts stand on an
// opaque box of the brush colour the size of their cell.
class Leinwand
{
public:
    virtual ~Leinwand() = default;

    // Starts a job; throws platform::Error when there is nowhere to print to.
    virtual void beginDoc(const QString& titel, bool quer) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // Ends a job that failed half-way: nothing of it is left as if it were complete.
    virtual void abortDoc() = 0;

    virtual void setFont(const QString& schrift, int hoehe, bool fett) = 0;
    // Colour as 0xRRGGBB.
    virtual void setBrush(unsigned farbe) = 0;
    virtual void setPenWidth(int breite) = 0;
    virtual void setAlign(Ausrichtung ausrichtung) = 0;

    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Fills with the brush colour, without a frame.
    virtual void fillRect(int links, int oben, int rechts, int unten) = 0;
    // The width of a text in the current font.
    virtual int textWidth(const QString& text) const = 0;

    // The printable width in whole millimetres, as the device reports it.
    virtual int druckbreiteMm() const = 0;
    // The sheet's physical size in millimetres, not rounded.
    virtual double blattbreiteMm() const = 0;
    virtual double blatthoeheMm() const = 0;
};

} // namespace platform
