#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Trims every character at or below the blank from both ends, as Windows programs trim.
QString windowsTrim(const QString& text);
// The same, as a view into the text, for readers that trim before they decide what to keep.
QStringView windowsTrimmed(QStringView text);

// Lowers only A-Z, leaving every other character as it is.
QString asciiLower(const QString& text);

// Equality without regard to letter case, umlauts included ("Ä" equals "ä"); for list look-ups.
bool sameTextNoCase(const QString& a, const QString& b);

// Locale-aware ordering that ignores letter case, with German collation on every machine,
// whatever its own locale. Negative, zero or positive like strcmp.
int compareTextNoCase(const QString& a, const QString& b);

} // namespace platform
