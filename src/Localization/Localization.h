#pragma once
// The game's one table of user-facing texts. The rows and the row-id enumeration are generated at build time
// from Localization.tsv; the table is built once, on first use, and never changes afterwards.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Localization/GenRow.h"
#include "Localization/LocalizationRow.h"

class Localization {
public:
    /// Every row of the table, numbered in table order: the value of a row id is its position in `Rows`.
    enum class rowIds : std::int32_t {
#include "Localization/LocalizationRowIds.inc"
    };
    static constexpr std::size_t ROW_COUNT = static_cast<std::size_t>(rowIds::ID_DELETE_SERVER_INFO) + 1;

    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// The single table; the first call builds it (concurrent first callers wait for that one build).
    static const Localization& Instance();

    /// The row at the position equal to `id`; null (and an error line) for a value outside the table.
    const LocalizationRow* GetRow(rowIds id) const;
    const LocalizationRow* GetRow(std::int32_t id) const;
    /// The row whose row-id name is exactly `name` (case-sensitive); null (and an error line) for any other name.
    const LocalizationRow* GetRow(std::string_view name) const;

    /// The same lookups as GetRow, typed as a generic row.
    const GenRow* GetGenRow(rowIds id) const { return GetRow(id); }
    const GenRow* GetGenRow(std::int32_t id) const { return GetRow(id); }
    const GenRow* GetGenRow(std::string_view name) const { return GetRow(name); }

    /// The row id named `name` exactly, without logging; none for a name that is no row id.
    std::optional<rowIds> ParseRowId(std::string_view name) const;

    /// The names of the row ids in row order: element i names the row id whose value is i.
    std::vector<std::string> rowNames;
    /// The rows in row-id order: element i is the row of the row id whose value is i.
    std::vector<LocalizationRow> Rows;

private:
    class NestedLocalization;

    Localization();  // generated from Localization.tsv
    void IndexNames();

    std::map<std::string, std::int32_t, std::less<>> nameIndex_;
};
