#pragma once

#include <QString>

#include <utility>

class QFont;

// How text looks once drawn, for tests that check a control shows it whole.
namespace schriftbild {

// The letters a caption or an entry may hold that reach furthest above and below its line: a
// row or a control too low for them cuts the dots off "Ö" or the tail off "g".
inline const QString hoechsteUndTiefste = QStringLiteral("ÄÖÜgjpqy");

// The pixel rows those letters take as the font draws them, counted from the baseline: the first
// (negative, above it) and the last.
std::pair<int, int> tintenzeilen(const QFont& font);

} // namespace schriftbild
