/*
 * Reads one localization row in the language set by languageCode; GetFmt builds on Get and puts a
 * number into the text.
 */
#include "Scripts/Theme/TextLookup.h"

#include <fmt/format.h>

#include "ZorvLib/Core/ZorvLog.h"

std::string TextLookup::Get(Localization::rowIds id) {
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    if (row == nullptr) return {};
    return row->GetStringData(languageCode);
}

std::string TextLookup::GetFmt(Localization::rowIds id, int value) {
    std::string text = Get(id);
    try {
        // The pattern comes from the table, so fmt checks it only at run time and throws on a
        // malformed one.
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error& failure) {
        ZorvLog::Error("TextLookup: cannot format row " + std::to_string(static_cast<int>(id)) + ": " + failure.what());
        return text;
    }
}
