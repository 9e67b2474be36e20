#pragma once
// Where the theme and booster names take their texts: the localization table's row in the chosen language.
// The text runtime (language choice, fonts, the LanguageChanged event) is its own feature; until it is built
// this reads the table directly in `languageCode`, and afterwards it should forward to the runtime's Get/GetFmt.
#include <string>

#include "Localization/Localization.h"

class TextLookup {
public:
    /// The language column read, by code ("EN", "FR", ...).
    static inline std::string languageCode = "EN";

    /// The row's text in the current language; empty when the row or the language has none.
    static std::string Get(Localization::rowIds id);
    /// The row's text with {0} replaced by `value`; the unformatted text (logged) when it does not format.
    static std::string GetFmt(Localization::rowIds id, int value);
};
