/*
 * Chooses the game's language and serves the table's texts in it. Init takes the saved code, or
 * matches the device language against the table when none is saved, and passes it to Initialize,
 * which switches the shared language state, prepares fonts, saves the code and then tells the
 * listeners. Get reads a row in the current language, and the GetFmt overloads turn their values
 * into strings and go through Format, which fills the placeholders and logs faulty translations.
 */
#include "ZorvLib/Lib/Localization/TextStrings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>

#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/CompositeFormat.h"
#include "ZorvLib/Lib/Localization/SystemLanguage.h"
#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/render/Presentation.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Script.h"
#include "engine/text/Utf8.h"

namespace {

using rowIds = Localization::rowIds;

// Gives the row's name for log messages, or its number when the id lies outside the name list. A
// negative id becomes a huge index and so also falls back to the number.
std::string RowName(rowIds id) {
    const auto& names = Localization::Instance().rowNames;
    const auto index = static_cast<std::size_t>(id);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(id));
}

// A faulty translation would otherwise log on every redraw of its label.
bool FirstReport(rowIds id, const std::string& code, std::size_t valueCount) {
    // The key is enough to identify a fault, because CompositeFormat's findings depend on the text
    // and the number of values, not on what the values say.
    static std::set<std::tuple<int, std::string, std::size_t>> reported;
    return reported.emplace(static_cast<int>(id), code, valueCount).second;
}

}  // namespace

void TextStrings::Init() {
    if (!IsMe()) return;
    ZorvExtensions::SetDaysTextSource([] { return Get(rowIds::ID_DAYS); });
    systemLanguage_ = SystemLanguage::Name();
    // A saved code wins over the device language, so a player's choice survives a later change of
    // the device's language.
    if (!engine::PlayerPrefs::HasKey(PP_KEY)) {
        std::string code = CodeForSystemLanguage(systemLanguage_);
        // Without a match nothing is saved here and the preset LanguageCode goes to Initialize
        // below.
        if (!code.empty()) {
            LanguageCode = code;
            engine::PlayerPrefs::SetString(PP_KEY, LanguageCode);
        }
    }
    Initialize(engine::PlayerPrefs::HasKey(PP_KEY) ? engine::PlayerPrefs::GetString(PP_KEY) : LanguageCode);
}

std::string TextStrings::CodeForSystemLanguage(const std::string& systemName) {
    // Folds all Chinese variants into one name: "ChineseTraditional" and "ChineseSimplified" both
    // look for "Chinese".
    const std::string name = systemName.find("Chinese") != std::string::npos ? "Chinese" : systemName;
    const Localization& table = Localization::Instance();
    const LocalizationRow* names = table.GetRow(rowIds::HEADER_SYSTEM_CODE);
    const LocalizationRow* codes = table.GetRow(rowIds::HEADER_CODE);
    if (names == nullptr || codes == nullptr) return {};
    for (int i = 0; i < names->Length(); ++i) {
        // The two header rows run in parallel: the column where the name is found is the column of
        // its code. The first match wins, and no match gives an empty code.
        if (engine::Ascii::EqualsIgnoreCase(names->GetStringDataByIndex(i), name)) return codes->GetStringDataByIndex(i);
    }
    return {};
}

void TextStrings::Initialize(const std::string& lang) {
    // An unsupported code changes nothing: the previous language, fonts and saved code stay, no
    // listener is called, and only the log line below shows the request.
    if (IsSupported(lang)) {
        LanguageCode = lang;
        const LocalizationRow* values = Localization::Instance().GetRow(rowIds::HEADER_VALUE);
        LanguageValue = values != nullptr ? values->GetStringData(lang) : lang;
        IsUnicode = std::ranges::find(UnicodeLanguages, std::string_view(lang)) != UnicodeLanguages.end();
        // Comes before PinLanguageScripts, which asks for faces by `unicodeFont`.
        if (IsUnicode) ValidateUnicodeFont();
        PinLanguageScripts();
        engine::PlayerPrefs::SetString(PP_KEY, LanguageCode);
        // Last of the steps, since listeners such as TableText refill themselves at once and must
        // find the new code and fonts in place.
        LanguageChanged.Invoke();
    }
    ZorvLog::Warn("System = " + systemLanguage_ + ", User Requested = " + lang + ", Game Language = " + LanguageCode +
                  ", IsUnicode=" + (IsUnicode ? "True" : "False"));
}

// A language counts as supported when the table's code row has a non-empty entry for it.
bool TextStrings::IsSupported(const std::string& lang) const {
    const LocalizationRow* codes = Localization::Instance().GetRow(rowIds::HEADER_CODE);
    return codes != nullptr && !codes->GetStringData(lang).empty();
}

void TextStrings::ValidateUnicodeFont() {
    // The font is chosen once; later language changes keep it.
    if (!unicodeFont.empty()) return;
    engine::Presentation* presentation = engine::Presentation::Get();
    if (presentation != nullptr && presentation->fonts().Has("Tahoma")) {
        unicodeFont = "Tahoma";
        engine::Log::Error("Tahoma font is used");
        return;
    }
    // The engine's unicode font has the Chinese and Japanese glyphs; Hangul and Cyrillic come from the fallback
    // chain that every label draws with.
    unicodeFont = engine::FontLibrary::kUnicodeFont;
}

void TextStrings::PinLanguageScripts() {
    engine::Presentation* presentation = engine::Presentation::Get();
    if (presentation == nullptr) return;
    engine::FontLibrary& fonts = presentation->fonts();
    using engine::Script;
    // Characters of other scripts, such as Latin letters and digits in a Russian text, are not
    // pinned and keep coming from each label's own font.
    constexpr Script PINNED[] = {Script::Greek, Script::Cyrillic, Script::Han, Script::Kana, Script::Hangul};
    // Labels on the unicode font and labels that keep their design font (names, numbers, texts set by code)
    // would otherwise each find the language's letters in a face of their own: Russian showed in two typefaces
    // on one screen. Each script of the language takes the face that the unicode font's chain gives for every
    // letter the table writes in it.
    std::map<Script, std::vector<char32_t>> letters;
    // For other languages `letters` stays empty, so the loops below only clear the old pins.
    if (IsUnicode) {
        for (const LocalizationRow& row : Localization::Instance().Rows) {
            for (char32_t cp : engine::Utf8::Decode(row.GetStringData(LanguageCode))) {
                const Script script = engine::ScriptOf(cp);
                if (std::ranges::find(PINNED, script) == std::end(PINNED)) continue;
                std::vector<char32_t>& list = letters[script];
                // Each letter is listed once, however many rows use it, in order of first
                // appearance.
                if (std::ranges::find(list, cp) == list.end()) list.push_back(cp);
            }
        }
    }
    // All pins are cleared before the first FaceFor call, not one at a time, so that no old pin is
    // left while faces are being chosen.
    for (Script script : PINNED) fonts.SetScriptFace(script, {});  // an earlier language's pins must not choose
    for (const auto& [script, codepoints] : letters) {
        fonts.SetScriptFace(script, fonts.FaceFor(unicodeFont, script, codepoints));
    }
}

std::string TextStrings::Get(rowIds id) {
    if (id == rowIds::HEADER_CODE) engine::Log::Error("Someone is calling for error");
    // Before an instance exists there is no current language, so the answer is an empty text.
    if (!HasInstance()) return {};
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    if (row == nullptr) return {};
    return row->GetStringData(Instance()->LanguageCode);
}

std::string TextStrings::Get(std::string_view id) {
    if (id == "HEADER_CODE") engine::Log::Error("Someone is calling for error");
    if (!HasInstance()) return {};
    // An unknown name is logged by the table; the caller gets no text rather than a failure.
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    if (row == nullptr) return {};
    return row->GetStringData(Instance()->LanguageCode);
}

// Lets a caller test a name before asking for its text, because Get returns an empty string both
// for an unknown name and for an empty translation.
bool TextStrings::IsRowName(std::string_view name) {
    return Localization::Instance().ParseRowId(name).has_value();
}

std::string TextStrings::Format(rowIds id, std::span<const std::string> values) {
    // A missing or empty row returns here, so it is not also reported as having no placeholder for
    // the values.
    const std::string text = Get(id);
    if (text.empty()) return {};
    std::string problem;
    std::string out = Zorv::CompositeFormat::Format(text, values, &problem);
    if (!problem.empty()) {
        const std::string code = HasInstance() ? Instance()->LanguageCode : std::string();
        // Only the log entry is limited to the first time; the text is returned on every call,
        // with the faulty parts as written.
        if (FirstReport(id, code, values.size())) {
            ZorvLog::Error("TextStrings.GetFmt: " + RowName(id) + " in " + code + " with " +
                           std::to_string(values.size()) + (values.size() == 1 ? " value: " : " values: ") + problem);
        }
    }
    return out;
}

std::string TextStrings::GetFmt(rowIds id, int val) {
    // The array lives until Format returns, which is long enough because Format only views the
    // values and returns a string of its own.
    const std::string values[] = {std::to_string(val)};
    return Format(id, values);
}

std::string TextStrings::GetFmt(rowIds id, std::string_view val) {
    const std::string values[] = {std::string(val)};
    return Format(id, values);
}

std::string TextStrings::GetFmt(rowIds id, int val1, int val2) {
    const std::string values[] = {std::to_string(val1), std::to_string(val2)};
    return Format(id, values);
}

std::string TextStrings::GetFmt(rowIds id, std::string_view val1, std::string_view val2) {
    // The order of the arguments sets the numbers: `val1` fills {0} and `val2` fills {1}, so a
    // translation may swap them by swapping the placeholders.
    const std::string values[] = {std::string(val1), std::string(val2)};
    return Format(id, values);
}
