#pragma once

#include "platform/Leinwand.h"

#include <QFont>
#include <QPainter>
#include <memory>

class QPrinter;

namespace platform {

// The one printer of the process: the set-up dialog changes it, every print job uses it.
QPrinter& drucker();

// Whether a job on this printer would go into a file or nowhere: then the user chooses where it
// goes before anything is printed, so that no file an earlier job wrote is overwritten unasked.
bool druckzielOffen(const QPrinter& printer);

// The canvas on a real printer (or the PDF file chosen in the print dialog).
class DruckerLeinwand : public Leinwand
{
public:
    explicit DruckerLeinwand(QPrinter& printer);
    ~DruckerLeinwand() override;

    void beginDoc(const QString& titel, bool quer) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    void setFont(const QString& schrift, int hoehe, bool fett) override;
    void setBrush(unsigned farbe) override;
    void setPenWidth(int breite) override;
    void setAlign(Ausrichtung ausrichtung) override;
    void textOut(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void fillRect(int links, int oben, int rechts, int unten) override;
    int textWidth(const QString& text) const override;
    int druckbreiteMm() const override;
    double blattbreiteMm() const override;
    double blatthoeheMm() const override;

private:
    double geraet(int einheiten) const;
    QPointF punkt(int x, int y) const;
    void schriftAnwenden();

    QPrinter& m_printer;
    QPainter m_painter;
    QString m_schrift = QStringLiteral("Arial");
    int m_hoehe = 40;
    bool m_fett = false;
    unsigned m_pinsel = 0xFFFFFF;
    int m_stift = 1;
    Ausrichtung m_ausrichtung = Ausrichtung::Links;
};

} // namespace platform
