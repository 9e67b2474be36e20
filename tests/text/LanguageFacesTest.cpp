// One face per script on a whole screen: a unicode language pins its letters to the face its unicode font's
// chain gives, so labels on the unicode font and labels that keep their design font agree.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TextFixture.h"
#include "engine/render/Presentation.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Script.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"

namespace text_test {
namespace {

using engine::FontLibrary;
using engine::Script;

class LanguageFacesTest : public TextFixture {
protected:
    /// The faces that draw the letters of `script` in `text` on a label of `font`.
    std::set<std::string> Faces(const std::string& font, const std::string& text, Script script) {
        engine::TextSettings settings;
        settings.font = font;
        std::set<std::string> faces;
        for (const auto& line : engine::Presentation::Get()->text().Layout(text, settings).lines) {
            for (const auto& run : line.runs) {
                for (char32_t cp : engine::Utf8::Decode(run.text)) {
                    if (engine::ScriptOf(cp) == script) faces.insert(run.font);
                }
            }
        }
        return faces;
    }
};

TEST_F(LanguageFacesTest, RussianShowsInOneFaceOnTheUnicodeFontAndOnTheDesignFont) {
    ASSERT_NE(engine::Presentation::Get(), nullptr);
    TextStrings* strings = Start();
    const std::string design = "Comfortaa-Bold";  // has Cyrillic of its own
    EXPECT_EQ(Faces(design, "Русский", Script::Cyrillic), std::set<std::string>{design}) << "English: no pins";

    strings->Initialize("RU");
    ASSERT_TRUE(strings->IsUnicode);
    const std::set<std::string> onUnicode = Faces(strings->unicodeFont, "Настройки", Script::Cyrillic);
    ASSERT_EQ(onUnicode.size(), 1u);
    EXPECT_EQ(Faces(design, "Русский", Script::Cyrillic), onUnicode);
    EXPECT_EQ(Faces("CherryBomb-Regular", "Помощь", Script::Cyrillic), onUnicode);
    EXPECT_EQ(Faces(design, "Level 5", Script::Latin), std::set<std::string>{design}) << "Latin keeps the label's face";

    strings->Initialize("EN");
    EXPECT_EQ(Faces(design, "Русский", Script::Cyrillic), std::set<std::string>{design});
}

TEST_F(LanguageFacesTest, EachUnicodeLanguagePinsOnlyItsOwnScripts) {
    struct Case {
        const char* code;
        Script script;
        const char* sample;
        const char* face;
    };
    const Case cases[] = {
        {"KO", Script::Hangul, "버블", FontLibrary::kKoreanFont},
        {"JA", Script::Kana, "バブル", FontLibrary::kUnicodeFont},
        {"ZH", Script::Han, "泡泡", FontLibrary::kUnicodeFont},
        {"RU", Script::Cyrillic, "пузырь", FontLibrary::kDefaultFont},
    };
    TextStrings* strings = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        strings->Initialize(c.code);
        EXPECT_EQ(Faces("Comfortaa-Bold", c.sample, c.script), std::set<std::string>{c.face});
        // The Korean font has the Russian alphabet, but Russian is pinned only while Russian is the language.
        if (std::string(c.code) != "RU") {
            EXPECT_EQ(Faces(FontLibrary::kKoreanFont, "пузырь", Script::Cyrillic),
                      std::set<std::string>{FontLibrary::kKoreanFont});
        }
    }
}

}  // namespace
}  // namespace text_test
