/*
 * Looks up reward points by count, lowering counts beyond the table to the last row the rule
 * allows.
 */
#include "Orbline/Scripts/Gameplay/Controller/ScoreTable.h"

#include <algorithm>

int ScoreTable::OneShot(const IntTable& table, int col, int size) {
    if (size < 0 || table.Rows() < 1) return 0;
    return table.Get(std::min(size, table.Rows() - 1), col, 0);
}

// With 5 rows the cap is row 3, so a size of 9 reads row 3.
int ScoreTable::Step(const IntTable& table, int col, int size) {
    const int m = table.Rows() - 1;
    if (size < 0 || m - 1 < 0) return 0;
    return table.Get(std::min(size, m - 1), col, 0);
}

int ScoreTable::StepwiseTotal(const IntTable& table, int col, int size) {
    int total = 0;
    for (int s = size; s >= 0; --s) total += Step(table, col, s);
    return total;
}
