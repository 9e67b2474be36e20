#pragma once
// TextStrings: the text runtime. Holds the player's language (one of the table's 16 codes), serves the cell of a
// row in it, plain or with values put in for {0} and {1}, knows when the language needs the unicode font, and
// announces every language change through the static event LanguageChanged.
//
// The language is chosen when the singleton comes into being: the code stored under "LanguageCode" in the plain
// settings store, or on the very first run the device language (SystemLanguage) looked up in the table's
// system-language row; without a match it stays "EN". Initialize stores whatever code it accepts.
//
//     TextStrings::Get(Localization::rowIds::ID_LOADING);          // "Loading"
//     TextStrings::GetFmt(Localization::rowIds::ID_EXTRA_MOVES, 3); // "Gives you 3 extra moves!"
//     TextStrings::Instance()->Initialize("FR");                   // every live label refills itself
//     TextStrings::LanguageChanged.Add(this, [this] { Redraw(); });
//
// Lookups never create the singleton and never fail: before it exists, or for a row the table does not have,
// they answer "" (an unknown row is logged). Main thread only.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Localization/Localization.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class TextStrings : public Zorv::ZorvSingleton<TextStrings> {
public:
    using rowIds = Localization::rowIds;

    /// Plain settings key of the chosen code.
    static constexpr const char* PP_KEY = "LanguageCode";
    /// The languages whose labels switch to the unicode font.
    static constexpr std::array<std::string_view, 4> UnicodeLanguages = {"ZH", "JA", "KO", "RU"};

    /// Raised by every accepted Initialize, also when the language stayed the same. Handlers run in the order
    /// they were added; one that removes itself or destroys its object meanwhile is safe (the event iterates over
    /// a snapshot and skips handlers removed or dead).
    static inline engine::Event<> LanguageChanged;

    /// The current language code; "EN" until something else is accepted.
    std::string LanguageCode = "EN";
    /// The current language's own name (its cell of the HEADER_VALUE row).
    std::string LanguageValue = "English";
    /// Whether the current language is one of UnicodeLanguages.
    bool IsUnicode = false;
    /// Font name for labels in a unicode language; set on the scene object, or chosen by the first switch to a
    /// unicode language (see ValidateUnicodeFont). Empty: unset, labels keep their own font.
    std::string unicodeFont;

    /// The cell of row `id` in the current language; "" without the singleton or for an id outside the table.
    /// Row 0 (HEADER_CODE) is answered too, after an error line.
    static std::string Get(rowIds id);
    /// The same for a row given by its row-id name; an unknown name is logged and gives "".
    static std::string Get(std::string_view id);
    /// Whether `name` is the name of a row (no log).
    static bool IsRowName(std::string_view name);

    /// The text of `id` with the values put in for {0} (and {1}); integers in plain decimal. A placeholder the
    /// call has no value for stays as written, broken mark-up is copied, and either is logged once per text.
    static std::string GetFmt(rowIds id, int val);
    static std::string GetFmt(rowIds id, std::string_view val);
    static std::string GetFmt(rowIds id, int val1, int val2);
    static std::string GetFmt(rowIds id, std::string_view val1, std::string_view val2);

    /// Switches to `lang` when it is one of the 16 codes (exact letter case), stores it and raises
    /// LanguageChanged; any other value changes nothing. Either way it logs the outcome as a warning line.
    void Initialize(const std::string& lang);
    /// Whether the HEADER_CODE row has a cell for `lang`.
    bool IsSupported(const std::string& lang) const;
    /// Whether the current language is English.
    bool IsEnglish() const { return LanguageCode == "EN"; }

    /// The device language's English name as read when the singleton came into being.
    const std::string& SystemLanguageName() const { return systemLanguage_; }

protected:
    /// Chooses the language (the registered instance only) and plugs the days word into countdown texts.
    void Init() override;

private:
    /// Picks a unicode font when none is set: "Tahoma" when the fonts have one, else the engine's unicode font.
    void ValidateUnicodeFont();
    /// Pins the scripts of the current language to one face each in every text (none for other languages).
    void PinLanguageScripts();
    /// The code whose system-language cell equals `systemName` (letter case ignored; any "Chinese…" name as
    /// "Chinese"); empty when none does.
    static std::string CodeForSystemLanguage(const std::string& systemName);
    static std::string Format(rowIds id, std::span<const std::string> values);

    std::string systemLanguage_;
};
