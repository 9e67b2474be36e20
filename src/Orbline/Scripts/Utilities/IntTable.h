#pragma once
// A rectangular table of integers, row-major: the cells of a parsed text table.
#include <cstddef>
#include <vector>

class IntTable {
public:
    IntTable() = default;
    /// `rows` x `columns` cells, all 0.
    IntTable(int rows, int columns)
        : rows_(rows > 0 ? rows : 0), columns_(columns > 0 ? columns : 0),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), 0) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Empty() const { return rows_ == 0; }

    /// The cell at (row, column); both must lie inside the table.
    int& operator()(int row, int column) { return cells_[Index(row, column)]; }
    int operator()(int row, int column) const { return cells_[Index(row, column)]; }
    /// The cell, or `fallback` when (row, column) lies outside the table.
    int Get(int row, int column, int fallback = 0) const {
        return Contains(row, column) ? cells_[Index(row, column)] : fallback;
    }
    bool Contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

    bool operator==(const IntTable&) const = default;

private:
    size_t Index(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_;
};
