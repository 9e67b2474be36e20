#include "Localization/Localization.h"

#include <string>

#include "engine/core/Log.h"

// Holds the one table; the function-local static gives the one-time, thread-safe build.
class Localization::NestedLocalization {
public:
    static const Localization& Get() {
        static const Localization instance;
        return instance;
    }
};

const Localization& Localization::Instance() { return NestedLocalization::Get(); }

void Localization::IndexNames() {
    for (std::size_t i = 0; i < rowNames.size(); ++i) nameIndex_.emplace(rowNames[i], static_cast<std::int32_t>(i));
}

const LocalizationRow* Localization::GetRow(rowIds id) const { return GetRow(static_cast<std::int32_t>(id)); }

const LocalizationRow* Localization::GetRow(std::int32_t id) const {
    // Callers pass enumeration members, but a cast or a stored number can still be out of range: answer none.
    if (id < 0 || static_cast<std::size_t>(id) >= Rows.size()) {
        engine::Log::Error("Row id " + std::to_string(id) + " is outside the text table.");
        return nullptr;
    }
    return &Rows[static_cast<std::size_t>(id)];
}

const LocalizationRow* Localization::GetRow(std::string_view name) const {
    std::optional<rowIds> id = ParseRowId(name);
    if (!id) {
        engine::Log::Error(std::string(name) + " is not a member of the rowIds enumeration.");
        return nullptr;
    }
    return &Rows[static_cast<std::size_t>(*id)];
}

std::optional<Localization::rowIds> Localization::ParseRowId(std::string_view name) const {
    auto it = nameIndex_.find(name);
    if (it == nameIndex_.end()) return std::nullopt;
    return static_cast<rowIds>(it->second);
}
