/*
 * Looks a row up in the text runtime if the build has it and an instance exists, otherwise in the
 * table's English column. The choice is made at each call, so a text fetched early can be English
 * and the same row fetched later translated.
 */
#include "ZorvLib/Lib/UI/Text/UiTexts.h"

#include <fmt/format.h>

#include "ZorvLib/Core/ZorvLog.h"

#if __has_include("ZorvLib/Lib/Localization/TextStrings.h")
#include "ZorvLib/Lib/Localization/TextStrings.h"
// Defined only when the header is found, so that the lookups below also build without the runtime.
#define UI_TEXTS_HAVE_RUNTIME 1
#endif

namespace {

std::string English(Localization::rowIds id) {
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    return row != nullptr ? row->EN : std::string();
}

}  // namespace

std::string UiTexts::Get(Localization::rowIds id) {
#ifdef UI_TEXTS_HAVE_RUNTIME
    // The runtime answers nothing before it exists; the toolkit's screens then still speak English.
    if (TextStrings::HasInstance()) return TextStrings::Get(id);
#endif
    return English(id);
}

std::string UiTexts::GetFmt(Localization::rowIds id, const std::string& arg) {
#ifdef UI_TEXTS_HAVE_RUNTIME
    if (TextStrings::HasInstance()) return TextStrings::GetFmt(id, std::string_view(arg));
#endif
    const std::string text = English(id);
    // The pattern comes from the table at run time, so a broken one, such as one with an unclosed
    // brace, throws here instead of failing the build.
    try {
        return fmt::format(fmt::runtime(text), arg);
    } catch (const std::exception& e) {
        ZorvLog::Error("UiTexts. Cannot format row " + std::to_string(static_cast<int>(id)) + ": " + e.what());
        return text;
    }
}
