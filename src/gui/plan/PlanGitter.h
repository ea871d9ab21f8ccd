#pragma once

#include "core/plan/Plandatei.h"

#include <QColor>

namespace platform {
class StringGrid;
}

// The colour the plan shows for a status, whatever its letter case; invalid for any other text.
QColor statusfarbe(const QString& status);

// The plan grid's width in the main window, which stays as it is while the window grows.
constexpr int projektGridBreite = 1312;

// The plan grid's column widths in pixels; -1 for the hidden columns 9 to 13.
int planSpaltenbreite(int col);

// Lays out the plan grid at start-up: 14 columns with their titles and widths, columns 9 to 13
// hidden, one empty plan row.
void projektGridAuslegen(platform::StringGrid& Projekt_Grid);
