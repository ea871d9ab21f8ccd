#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// Trims every character at or below the blank from both ends, as Windows programs trim.
QString windowsTrim(const QString& text);
// The same, as a view into the text, for readers that trim before they decide what to keep.
QStringView windowsTrimmed(QStringView text);

// The text with every control character (below the blank) turned into a blank. Readers of data
// files and imports pass their values through it, so that a NUL or a line break stored by an older
// version, another tool or a damaged disk can never cut a value short or stop the next save.
QString controlCharactersAsBlanks(QString text);
// The same for each of the texts.
QStringList controlCharactersAsBlanks(QStringList texts);

// Lowers only A-Z, leaving every other character as it is.
QString asciiLower(const QString& text);

// Equality without regard to letter case, umlauts included ("Ä" equals "ä"); for list look-ups.
bool sameTextNoCase(const QString& a, const QString& b);

// Locale-aware ordering that ignores letter case, with German collation on every machine,
// whatever its own locale. Negative, zero or positive like strcmp.
int compareTextNoCase(const QString& a, const QString& b);

} // namespace platform
