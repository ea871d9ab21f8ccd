#pragma once

#include <QString>

namespace platform {
class StringGridModel;
}

// Sorts the rows of a grid by one column: from row 1 on when the grid has a fixed row, from row
// 0 on when it has none. Rows are ordered by the column's text and, for equal texts, by the
// row's whole text from column 0 on, with the locale-aware comparison that ignores letter case.
// The sort is not stable. Every empty cell of a sorted row comes back as a single blank.
void SortStringGrid(platform::StringGridModel& GenStrGrid, int ThatCol);
