#pragma once
// How the level controller reads the score table (GlobalData::PointReward: row r holds the points for a count
// of r; column 1 the combo reward, 2 the drop reward, 3 the remaining-shot reward). A one-shot reward reads row
// min(size, rows - 1); a step-wise reward reads rows from `size` down to 0, capped at rows - 2, so the table's last
// row is never read there. A table too short for the rule (no rows; one row for a step-wise reward) gives 0 points
// instead of reading before its first row, and so does a missing column.
#include "Orbline/Scripts/Utilities/IntTable.h"

class ScoreTable {
public:
    static constexpr int COMBO_COLUMN = 1;
    static constexpr int DROP_COLUMN = 2;
    static constexpr int REMAINING_SHOT_COLUMN = 3;

    /// The one-shot reward for a count of `size` (0 for a negative size).
    static int OneShot(const IntTable& table, int col, int size);
    /// One step of a step-wise reward, at the count `size` it has come down to (0 for a negative size).
    static int Step(const IntTable& table, int col, int size);
    /// Everything a step-wise reward from `size` adds, all steps together.
    static int StepwiseTotal(const IntTable& table, int col, int size);
};
