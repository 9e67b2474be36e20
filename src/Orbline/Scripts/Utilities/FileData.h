#pragma once
// What the table reader makes of a text table: its version and its cells, with enough bookkeeping to tell a
// table that read cleanly from one that did not (a downloaded copy is used only when it read cleanly).
#include <vector>

#include "Orbline/Scripts/Utilities/IntTable.h"

struct FileData {
    /// The number of the version line; 0 when the text has none (or it did not read).
    int Version = 0;
    /// The cells: row r is the r-th data line of the text.
    IntTable Data;
    /// The line of the text (1-based) each data row came from, for log lines that point into the file.
    std::vector<int> LineNumbers;
    /// A version line was present but did not read as the word and one integer.
    bool VersionInvalid = false;
    /// Data lines whose number of cells differed from the expected count.
    int InvalidLines = 0;
    /// Cells that were not integers (read as -1).
    int InvalidCells = 0;

    /// Every line had the expected cells, every cell was an integer and the version line (if any) read.
    bool IsComplete() const { return !VersionInvalid && InvalidLines == 0 && InvalidCells == 0; }
    /// The text line of data row `row`, or 0 when unknown.
    int LineOf(int row) const {
        return row >= 0 && row < static_cast<int>(LineNumbers.size()) ? LineNumbers[static_cast<size_t>(row)] : 0;
    }
};
