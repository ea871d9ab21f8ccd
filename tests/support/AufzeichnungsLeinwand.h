#pragma once

#include "platform/Leinwand.h"

#include <QStringList>

namespace platform {

// A canvas that draws nothing and logs every operation in 0.1 mm, one line each: the tests read
// a print job from it. A text is as wide as its characters times `zeichenbreite`.
class AufzeichnungsLeinwand : public Leinwand
{
public:
    // The sheet's size and its printable width in millimetres.
    AufzeichnungsLeinwand(double blattbreite = 210.0, double blatthoehe = 297.0, int druckbreite = 200);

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
    int druckbreiteMm() const override { return m_druckbreite; }
    double blattbreiteMm() const override { return m_blattbreite; }
    double blatthoeheMm() const override { return m_blatthoehe; }

    // Every operation so far: "text x,y align font height style brush 'text'", "line x1,y1 x2,y2
    // pen", "fill l,t r,b brush", "page", "begin title portrait|landscape", "end", "abort".
    const QStringList& protokoll() const { return m_protokoll; }
    // The texts only, "x,y text", with "page" between pages.
    QStringList texte() const;
    int seiten() const { return m_seiten; }
    // The width of one character, in 0.1 mm, whatever the font.
    static constexpr int zeichenbreite = 20;

private:
    QStringList m_protokoll;
    double m_blattbreite;
    double m_blatthoehe;
    int m_druckbreite;
    int m_seiten = 0;
    QString m_schrift;
    int m_hoehe = 0;
    bool m_fett = false;
    unsigned m_pinsel = 0xFFFFFF;
    int m_stift = 1;
    Ausrichtung m_ausrichtung = Ausrichtung::Links;
};

} // namespace platform
