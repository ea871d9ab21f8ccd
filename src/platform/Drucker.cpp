#include "platform/Drucker.h"

#include "platform/Error.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

namespace platform {

QPrinter& drucker()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool druckzielOffen(const QPrinter& printer)
{
    return printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty();
}

DruckerLeinwand::DruckerLeinwand(QPrinter& printer) : m_printer(printer) {}

DruckerLeinwand::~DruckerLeinwand()
{
    if (m_painter.isActive())
        abortDoc();
}

void DruckerLeinwand::beginDoc(const QString& titel, bool quer)
{
    m_printer.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer.setDocName(titel);
    // A machine without a printer prints into the PDF file the print dialog names; with neither
    // there is nowhere to print, which the user must learn instead of seeing nothing happen.
    const bool ohneDrucker =
        m_printer.outputFormat() == QPrinter::NativeFormat && m_printer.printerName().isEmpty();
    const bool ohneDatei =
        m_printer.outputFormat() == QPrinter::PdfFormat && m_printer.outputFileName().isEmpty();
    if (ohneDrucker || ohneDatei)
        throw Error(
            QStringLiteral("Es ist kein Drucker gewählt und keine Datei, in die gedruckt werden kann."));
    if (!m_painter.begin(&m_printer))
        throw Error(QStringLiteral("Der Druck auf \"%1\" kann nicht beginnen.")
                        .arg(m_printer.outputFileName().isEmpty() ? m_printer.printerName()
                                                                  : m_printer.outputFileName()));
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    schriftAnwenden();
    setBrush(m_pinsel);
    setPenWidth(m_stift);
}

void DruckerLeinwand::newPage()
{
    if (!m_printer.newPage())
        throw Error(QStringLiteral("Der Drucker nimmt keine neue Seite an."));
}

void DruckerLeinwand::endDoc()
{
    if (!m_painter.end())
        throw Error(QStringLiteral("Der Druck konnte nicht abgeschlossen werden."));
}

void DruckerLeinwand::abortDoc()
{
    m_printer.abort();
    if (m_painter.isActive())
        m_painter.end();
    // A half-written PDF file would look like a finished print.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}

void DruckerLeinwand::setFont(const QString& schrift, int hoehe, bool fett)
{
    m_schrift = schrift;
    m_hoehe = hoehe;
    m_fett = fett;
    if (m_painter.isActive())
        schriftAnwenden();
}

void DruckerLeinwand::schriftAnwenden()
{
    QFont font(m_schrift);
    font.setBold(m_fett);
    // The height is the character cell's: scale the pixel size until ascent plus descent fit it.
    const double zelle = geraet(m_hoehe);
    font.setPixelSize(std::max(1, int(zelle)));
    const double gemessen = QFontMetricsF(font, &m_printer).height();
    if (gemessen > 0)
        font.setPixelSize(std::max(1, int(zelle * zelle / gemessen)));
    m_painter.setFont(font);
}

void DruckerLeinwand::setBrush(unsigned farbe)
{
    m_pinsel = farbe;
    const QColor colour(QRgb(0xFF000000U | farbe));
    m_painter.setBrush(colour);
    m_painter.setBackground(colour);
}

void DruckerLeinwand::setPenWidth(int breite)
{
    m_stift = breite;
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, geraet(breite)));
    m_painter.setPen(pen);
}

void DruckerLeinwand::setAlign(Ausrichtung ausrichtung)
{
    m_ausrichtung = ausrichtung;
}

double DruckerLeinwand::geraet(int einheiten) const
{
    return einheiten * m_printer.resolution() / 254.0;
}

QPointF DruckerLeinwand::punkt(int x, int y) const
{
    return {geraet(x), geraet(-y)};
}

void DruckerLeinwand::textOut(int x, int y, const QString& text)
{
    const QFontMetricsF metrics(m_painter.font(), &m_printer);
    QPointF oben = punkt(x, y);
    if (m_ausrichtung == Ausrichtung::Rechts)
        oben.rx() -= metrics.horizontalAdvance(text);
    m_painter.drawText(QPointF(oben.x(), oben.y() + metrics.ascent()), text);
}

void DruckerLeinwand::line(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(punkt(x1, y1), punkt(x2, y2));
}

void DruckerLeinwand::fillRect(int links, int oben, int rechts, int unten)
{
    m_painter.fillRect(QRectF(punkt(links, oben), punkt(rechts, unten)), m_painter.brush());
}

int DruckerLeinwand::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(m_painter.font(), &m_printer);
    return int(metrics.horizontalAdvance(text) * 254.0 / m_printer.resolution());
}

int DruckerLeinwand::druckbreiteMm() const
{
    return int(m_printer.pageLayout().paintRect(QPageLayout::Millimeter).width());
}

double DruckerLeinwand::blattbreiteMm() const
{
    return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).width();
}

double DruckerLeinwand::blatthoeheMm() const
{
    return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).height();
}

} // namespace platform
