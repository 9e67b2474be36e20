#include "ZorvLib/Lib/UI/Text/UiTexts.h"

#include <fmt/format.h>

#include "ZorvLib/Core/ZorvLog.h"

std::string UiTexts::Get(Localization::rowIds id) {
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    return row != nullptr ? row->EN : std::string();
}

std::string UiTexts::GetFmt(Localization::rowIds id, const std::string& arg) {
    const std::string text = Get(id);
    try {
        return fmt::format(fmt::runtime(text), arg);
    } catch (const std::exception& e) {
        ZorvLog::Error("UiTexts. Cannot format row " + std::to_string(static_cast<int>(id)) + ": " + e.what());
        return text;
    }
}
