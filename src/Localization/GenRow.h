#pragma once
// A row of a generated text sheet seen without its sheet's type: cells found by column code or position.
#include <string>
#include <string_view>

class GenRow {
public:
    virtual ~GenRow() = default;

    /// The cell of the column whose code equals `colID` exactly (case-sensitive); "" for any other value.
    virtual const std::string& GetStringData(std::string_view colID) const = 0;
    /// The cell at column `index`; "" for an index outside the row.
    virtual const std::string& GetStringDataByIndex(int index) const = 0;
    /// The number of cells.
    virtual int Length() const = 0;
    /// Every cell as "{CODE : text} ", in column order; for diagnostics only.
    virtual std::string ToString() const = 0;

    const std::string& operator[](int index) const { return GetStringDataByIndex(index); }
};
