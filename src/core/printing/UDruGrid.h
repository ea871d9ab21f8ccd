#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace platform {
class Leinwand;
class StringGridModel;
} // namespace platform

// Rows per page on a sheet `VertSize` (0.1 mm) high: at least one, however short the sheet.
int zeilenJeSeite(int VertSize);
// Pages for `zeilen` grid rows at `Zeilen` rows a page.
int seitenzahl(int zeilen, int Zeilen);
// The printed columns and their x (0.1 mm): columns narrower than 5 pixels take no room.
QList<std::pair<int, int>> spaltenPositionen(const QList<int>& ColWidths);

// Prints a grid in pages with a centred title, rules, and "Seite: s von n" in the footer.
// A failure half-way aborts the job and is thrown on.
void PrintStringGrid(platform::Leinwand& leinwand, const platform::StringGridModel& Grid,
                     const QList<int>& ColWidths, const QString& Title, bool quer);
