// Every cell of every language, drawn with the font its language uses (the unicode font in Chinese, Japanese,
// Korean and Russian; the default label font or any house font elsewhere), has a glyph for each of its
// characters in that font or in the fallback chain after it: no missing-glyph boxes anywhere in the game.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Lib/Localization/SetFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace text_test {
namespace {

class TextGlyphCoverageTest : public TextFixture {};

std::string Hex(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

TEST_F(TextGlyphCoverageTest, EveryCellOfEveryLanguageHasAllItsGlyphsInItsFontChain) {
    TextStrings* strings = Start();
    strings->Initialize("JA");
    const std::string unicodeFont = strings->unicodeFont;
    ASSERT_FALSE(unicodeFont.empty());

    const SetFont house;
    std::vector<std::string> ownFonts = {engine::FontLibrary::kDefaultFont};
    for (int c = 0; c <= static_cast<int>(SetFont::FontClass::NumberText); ++c) {
        ownFonts.push_back(house.FontOf(static_cast<SetFont::FontClass>(c)));
    }
    ownFonts.push_back(house.blackcherry);

    engine::FontLibrary fonts;
    for (const std::string& font : ownFonts) ASSERT_TRUE(fonts.Has(font)) << font;
    ASSERT_TRUE(fonts.Has(unicodeFont)) << unicodeFont;

    const Localization& table = Localization::Instance();
    std::set<std::string> missing;
    size_t checked = 0;
    for (int column = 0; column < static_cast<int>(LocalizationRow::COLUMN_COUNT); ++column) {
        const std::string code(LocalizationRow::CODES[static_cast<size_t>(column)]);
        const bool unicode = std::ranges::find(TextStrings::UnicodeLanguages, code) != TextStrings::UnicodeLanguages.end();
        const std::vector<std::string> used = unicode ? std::vector<std::string>{unicodeFont} : ownFonts;
        for (size_t row = 0; row < table.Rows.size(); ++row) {
            const std::string visible = engine::RichText::StripTags(table.Rows[row].GetStringDataByIndex(column));
            for (char32_t cp : engine::Utf8::Decode(visible)) {
                if (cp < 0x20) continue;  // line breaks and tabs are layout, not glyphs
                for (const std::string& font : used) {
                    const std::string& drawnWith = fonts.FontFor(font, cp);
                    TTF_Font* face = fonts.Get(drawnWith, 16);
                    ASSERT_NE(face, nullptr) << drawnWith;
                    ++checked;
                    if (!TTF_GlyphIsProvided32(face, static_cast<Uint32>(cp))) {
                        missing.insert(table.rowNames[row] + " " + code + " " + Hex(cp) + " in " + font);
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 100000u);
    std::string report;
    for (const std::string& m : missing) report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph:" << report;
}

}  // namespace
}  // namespace text_test
