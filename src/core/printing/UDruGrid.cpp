/*
 * Prints a string grid as numbered pages on a Leinwand, using lengths in 0.1 mm with y running
 * negative down the sheet. zeilenJeSeite and seitenzahl decide how many rows fit on a page and how
 * many pages there are. spaltenPositionen places each wide enough column at its x. PrintStringGrid
 * then draws the header, the rules, a page counter and the rows for each page.
 */
#include "core/printing/UDruGrid.h"

#include "platform/Leinwand.h"
#include "platform/StringGridModel.h"

#include <algorithm>

namespace {

// Header band 10 mm, footer band 20 mm, rows 3.6 mm apart.
constexpr int HeaderSize = 100;
constexpr int FooterSize = 200;
constexpr int ZeilenSize = 36;
constexpr int FontHeight = 36;

} // namespace

int zeilenJeSeite(int VertSize)
{
    // On a 2970-high sheet, (2970 - 300) / 36 gives 74 rows.
    return std::max(1, (VertSize - HeaderSize - FooterSize) / ZeilenSize);
}

int seitenzahl(int zeilen, int Zeilen)
{
    // Rounds up: 150 rows at 74 a page gives 3 pages; 0 rows gives 0 pages.
    return zeilen / Zeilen + (zeilen % Zeilen != 0 ? 1 : 0);
}

QList<std::pair<int, int>> spaltenPositionen(const QList<int>& ColWidths)
{
    QList<std::pair<int, int>> spalten;
    int XPos = 10;
    for (int J = 0; J < int(ColWidths.size()); ++J) {
        if (ColWidths.at(J) < 5)
            continue;
        spalten.append({J, XPos});
        // Widths {64, 2, 100} give columns 0 at x 10 and 2 at x 202.
        XPos += ColWidths.at(J) * 3;
    }
    return spalten;
}

void PrintStringGrid(platform::Leinwand& leinwand, const platform::StringGridModel& Grid,
                     const QList<int>& ColWidths, const QString& Title, bool quer)
{
    leinwand.beginDoc(QStringLiteral("Tabelle"), quer);
    // beginDoc lies outside the try, so a failure there is not aborted.
    try {
        const int HorzSize = int(leinwand.blattbreiteMm()) * 10;
        const int VertSize = int(leinwand.blatthoeheMm()) * 10;
        const int Zeilen = zeilenJeSeite(VertSize);
        const int AnzSeiten = seitenzahl(Grid.gridRows(), Zeilen);
        const QList<std::pair<int, int>> spalten = spaltenPositionen(ColWidths);
        leinwand.setAlign(platform::Ausrichtung::Links);
        const auto zentriert = [&leinwand, HorzSize](int y, const QString& text) {
            // Alignment is left, so centring subtracts half the text's width.
            leinwand.textOut(HorzSize / 2 - leinwand.textWidth(text) / 2, y, text);
        };
        for (int Seite = 1; Seite <= AnzSeiten; ++Seite) {
            leinwand.setFont(QStringLiteral("Arial"), 48, false);
            zentriert(-20, Title);
            leinwand.setPenWidth(5);
            leinwand.line(0, -HeaderSize, HorzSize, -HeaderSize);
            leinwand.line(0, -VertSize + FooterSize, HorzSize, -VertSize + FooterSize);
            leinwand.setFont(QStringLiteral("Arial"), 36, false);
            zentriert(-VertSize + 150, QStringLiteral("Seite: %1 von %2").arg(Seite).arg(AnzSeiten));
            // Set again on every page, because the footer font is the last one set before the
            // rows.
            leinwand.setFont(QStringLiteral("Arial"), FontHeight, false);
            int YPos = HeaderSize + 10;
            for (int I = 1; I <= Zeilen; ++I) {
                const int zeile = (Seite - 1) * Zeilen + I - 1;
                // Slots past the last grid row are skipped but still move YPos down.
                if (zeile < Grid.gridRows()) {
                    for (const auto& [J, XPos] : spalten) {
                        if (J < Grid.gridCols())
                            leinwand.textOut(XPos, -YPos, Grid.cell(J, zeile));
                    }
                }
                YPos += ZeilenSize;
            }
            if (Seite < AnzSeiten)
                leinwand.newPage();
        }
        leinwand.endDoc();
    } catch (...) {
        leinwand.abortDoc();
        throw;
    }
}
