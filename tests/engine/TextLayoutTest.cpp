// Rich-text mark-up, UTF-8, font fallback and the layout of labels (wrapping, alignment, best fit, links).
#include <gtest/gtest.h>

#include <set>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/Script.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// The texts of the gallery, one per script the game ships.
const char* const kGalleryTexts[] = {
    "Free the baby birds!",
    "Освободи птенцов!",
    "解救小鸟！",
    "ひなを助けよう！",
    "아기 새를 구해요!",
};

// Each change of style starts a new span, and a nested tag adds to the outer one, so C is both red
// and bold. Closing a tag returns to the style that was in force before it.
TEST(RichText, ParsesTheTagsTheGameUses) {
    const Color base{0, 0, 0, 1};
    const auto r = RichText::Parse("A<color=#FF0000>B<b>C</b></color><u>D</u><br>E<link=\"shop\">F</link>", true, base);
    // The checks below index into the spans, so a wrong count has to end the test here.
    ASSERT_EQ(r.spans.size(), 6u);
    EXPECT_EQ(r.spans[0].text, "A");
    EXPECT_EQ(r.spans[1].text, "B");
    EXPECT_FLOAT_EQ(r.spans[1].color.r, 1.0f);
    EXPECT_EQ(r.spans[2].text, "C");
    EXPECT_TRUE(r.spans[2].bold);
    EXPECT_FLOAT_EQ(r.spans[2].color.r, 1.0f);
    EXPECT_EQ(r.spans[3].text, "D");
    EXPECT_TRUE(r.spans[3].underline);
    EXPECT_FLOAT_EQ(r.spans[3].color.r, 0.0f);  // back to the base colour
    // A break adds no span of its own: it becomes a newline at the front of the text that follows.
    EXPECT_EQ(r.spans[4].text, "\nE");
    EXPECT_EQ(r.spans[5].text, "F");
    ASSERT_EQ(r.links.size(), 1u);
    EXPECT_EQ(r.links[0], "shop");
    // A span refers to its link by index into r.links, so "shop" as the first link is 0.
    EXPECT_EQ(r.spans[5].link, 0);
}

// An unknown tag such as <i>, or one with a bad value, stays in the text, while a known closing
// tag vanishes even without its opening one. That is why "<color=nonsense>x</color>" keeps only
// its front tag. In "<<b>>" the inner <b> is consumed and the outer brackets remain as "<>". Tag
// names match in either case, and with rich text off nothing is parsed.
TEST(RichText, LeavesAnythingThatIsNotAWellFormedKnownTagAsText) {
    struct Case {
        const char* input;
        bool rich;
        const char* text;
    } cases[] = {
        {"a < b and c > d", true, "a < b and c > d"},
        {"<i>x</i>", true, "<i>x</i>"},
        {"<color=nonsense>x</color>", true, "<color=nonsense>x"},
        {"<b>unclosed", true, "unclosed"},
        {"</b>stray", true, "stray"},
        {"<b>x</b>", false, "<b>x</b>"},
        {"<<b>>", true, "<>"},
        {"<COLOR=red>x</COLOR>", true, "x"},
    };
    for (const auto& c : cases) {
        std::string joined;
        // The spans are joined because only the surviving text matters here, not how it is
        // divided.
        for (const auto& s : RichText::Parse(c.input, c.rich, Color{}).spans) joined += s.text;
        EXPECT_EQ(joined, c.text) << c.input;
    }
}

// Hex values come with six digits, eight when alpha is given, or three where each digit counts
// double, so F stands for FF. A pair such as 80 is 128, giving 128 / 255 or about 0.502. Names may
// be quoted; five digits, a letter beyond F and an unlisted name are refused.
TEST(RichText, ColoursInHexAndByName) {
    struct Case {
        const char* value;
        bool ok;
        Color color;
    } cases[] = {
        {"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
        {"#00FF0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#F00", true, {1, 0, 0, 1}},
        {"\"yellow\"", true, {1, 1, 0, 1}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"teal", false, {}},
    };
    for (const auto& c : cases) {
        Color out;
        EXPECT_EQ(RichText::ParseColor(c.value, out), c.ok) << c.value;
        // For a refused value only the return value is checked, so nothing here relies on what is
        // left in out.
        if (c.ok) {
            // One step of an 8-bit channel is about 0.0039, so this tolerance still catches a
            // value that is off by one.
            EXPECT_NEAR(out.r, c.color.r, 1e-3f) << c.value;
            EXPECT_NEAR(out.g, c.color.g, 1e-3f) << c.value;
            EXPECT_NEAR(out.a, c.color.a, 1e-3f) << c.value;
        }
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    FontLibrary fonts;
    // A box side of 0 sets no limit, so a text laid out with the defaults stays on one line unless
    // it holds explicit breaks.
    TextSettings Settings(float w = 0, float h = 0) {
        TextSettings s;
        s.size = 20;
        s.boxWidth = w;
        s.boxHeight = h;
        return s;
    }
};

TEST_F(TextLayoutTest, EveryGlyphOfTheGalleryComesFromAFontThatHasIt) {
    // The three fonts are required first, because a missing one would be replaced by another and
    // blur what the loop proves.
    ASSERT_TRUE(fonts.Has(FontLibrary::kDefaultFont));
    ASSERT_TRUE(fonts.Has(FontLibrary::kUnicodeFont));
    ASSERT_TRUE(fonts.Has(FontLibrary::kKoreanFont));
    for (const char* text : kGalleryTexts) {
        const TextLayoutResult layout = TextLayout::Compute(fonts, text, Settings());
        int glyphs = 0;
        for (const auto& line : layout.lines) {
            for (const auto& run : line.runs) {
                // The run's text is UTF-8, where one character may take several bytes, so it is
                // decoded before glyphs are looked up one code point at a time.
                for (char32_t cp : Utf8::Decode(run.text)) {
                    if (cp == U' ') continue;
                    ++glyphs;
                    EXPECT_TRUE(fonts.HasGlyph(run.font, cp))
                        << text << ": U+" << std::hex << static_cast<uint32_t>(cp) << " drawn with " << run.font;
                }
            }
        }
        // Without this count a layout that produced no runs would pass, as the inner check would
        // never execute.
        EXPECT_GT(glyphs, 3) << text;
    }
}

// FontFor answers for a single code point, given the font that was asked for, and keeps that font
// when it has the glyph. The second half lays out a mixed text to see where such answers divide it
// into runs.
TEST_F(TextLayoutTest, FallsBackToTheUnicodeFontOnlyForGlyphsTheFirstFontLacks) {
    EXPECT_EQ(fonts.FontFor(FontLibrary::kDefaultFont, U'A'), FontLibrary::kDefaultFont);
    EXPECT_EQ(fonts.FontFor(FontLibrary::kDefaultFont, U'Ж'), FontLibrary::kDefaultFont);
    EXPECT_EQ(fonts.FontFor(FontLibrary::kDefaultFont, U'鸟'), FontLibrary::kUnicodeFont);
    // The unicode font has no Hangul: Korean comes from the Korean font, also when the unicode font is asked for.
    EXPECT_EQ(fonts.FontFor(FontLibrary::kDefaultFont, U'새'), FontLibrary::kKoreanFont);
    EXPECT_EQ(fonts.FontFor(FontLibrary::kUnicodeFont, U'새'), FontLibrary::kKoreanFont);
    // The search is not one-way: starting from the unicode font it leads back to the default one
    // for a letter that the unicode font lacks.
    EXPECT_EQ(fonts.FontFor(FontLibrary::kUnicodeFont, U'Ж'), FontLibrary::kDefaultFont);
    // Mixed text splits into runs per font; blanks and digits go with the letters before them when that face
    // has them (the unicode font has no Latin digits).
    const auto layout = TextLayout::Compute(fonts, "Level 鸟 10", Settings());
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 3u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "Level ");
    EXPECT_EQ(layout.lines[0].runs[1].text, "鸟 ");
    EXPECT_EQ(layout.lines[0].runs[1].font, FontLibrary::kUnicodeFont);
    EXPECT_EQ(layout.lines[0].runs[2].font, FontLibrary::kDefaultFont);
}

// The fonts of a laid-out text's runs that hold letters of `script`.
std::set<std::string> FacesOf(const TextLayoutResult& layout, Script script) {
    // A set makes the test for one face simple: a single element means the script was never split,
    // and an empty set means the text has no letter of it.
    std::set<std::string> faces;
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            for (char32_t cp : Utf8::Decode(run.text)) {
                // Only letters of the asked script count, so a run of Latin text in another face
                // does not disturb the answer for Cyrillic.
                if (ScriptOf(cp) == script) faces.insert(run.font);
            }
        }
    }
    return faces;
}

TEST_F(TextLayoutTest, EachScriptOfATextIsDrawnInOneFace) {
    struct Case {
        const char* name;
        const char* font;
        const char* text;
        Script script;
        const char* face;
    };
    // The Korean font has the Russian alphabet but not Serbian Ђ: a word with it is drawn whole in the first
    // chain font that has every letter, never in two.
    const Case cases[] = {
        {"PartialAlphabetGoesWholeToTheChain", FontLibrary::kKoreanFont, "Ђаво и ђак", Script::Cyrillic,
         FontLibrary::kDefaultFont},
        {"AFontWithTheWholeAlphabetKeepsIt", FontLibrary::kKoreanFont, "Привет", Script::Cyrillic,
         FontLibrary::kKoreanFont},
        {"CyrillicOnTheUnicodeFont", FontLibrary::kUnicodeFont, "Соберите 3 пузыря", Script::Cyrillic,
         FontLibrary::kDefaultFont},
        {"HangulOnTheUnicodeFont", FontLibrary::kUnicodeFont, "같은 색 버블", Script::Hangul, FontLibrary::kKoreanFont},
    };
    for (const Case& c : cases) {
        // All cases fail on the same line below, so the trace adds the case's name to the message.
        SCOPED_TRACE(c.name);
        TextSettings s = Settings();
        s.font = c.font;
        const TextLayoutResult layout = TextLayout::Compute(fonts, c.text, s);
        // Comparing with a set of one fails both for a wrong face and for a text divided between
        // two.
        EXPECT_EQ(FacesOf(layout, c.script), std::set<std::string>{c.face});
    }
    // Digits and blanks inside a sentence go with its letters: one run, one face.
    TextSettings s = Settings();
    s.font = FontLibrary::kUnicodeFont;
    const TextLayoutResult sentence = TextLayout::Compute(fonts, "Соберите 3 пузыря", s);
    ASSERT_EQ(sentence.lines.size(), 1u);
    EXPECT_EQ(sentence.lines[0].runs.size(), 1u);
}

// The steps build on each other, since a pin stays in the library until it is changed: first the
// label's own font, then a pin that replaces it, then a pin that cannot cover the text.
TEST_F(TextLayoutTest, APinnedScriptTakesItsFaceInEveryTextWhateverTheLabelsFont) {
    // If this font were missing, the label would fall back to the default font and could not be
    // told apart from the pinned one.
    ASSERT_TRUE(fonts.Has("Comfortaa-Bold"));
    TextSettings s = Settings();
    s.font = "Comfortaa-Bold";
    EXPECT_EQ(FacesOf(TextLayout::Compute(fonts, "Русский", s), Script::Cyrillic),
              std::set<std::string>{"Comfortaa-Bold"});
    // The generation is a counter that goes up when a pin is set, so a layout kept from before can
    // be recognised as out of date by comparing numbers.
    const uint64_t before = fonts.FaceGeneration();
    fonts.SetScriptFace(Script::Cyrillic, FontLibrary::kDefaultFont);
    EXPECT_GT(fonts.FaceGeneration(), before) << "texts laid out before are stale";
    const TextLayoutResult pinned = TextLayout::Compute(fonts, "Русский Level", s);
    EXPECT_EQ(FacesOf(pinned, Script::Cyrillic), std::set<std::string>{FontLibrary::kDefaultFont});
    EXPECT_EQ(FacesOf(pinned, Script::Latin), std::set<std::string>{"Comfortaa-Bold"}) << "only the pinned script";
    // A bold cut of the pinned family is the same typeface and keeps its weight.
    TextSettings bold = Settings();
    bold.font = "DejaVuSans-Bold";
    EXPECT_EQ(FacesOf(TextLayout::Compute(fonts, "Макс.", bold), Script::Cyrillic),
              std::set<std::string>{"DejaVuSans-Bold"});
    // A pinned face that lacks some of the text's letters does not split the word: the usual choice holds.
    fonts.SetScriptFace(Script::Cyrillic, FontLibrary::kUnicodeFont);
    // The unicode font has no Cyrillic, as the fallback test shows with Ж, so the pin is passed
    // over for this text and the label's own font draws it.
    EXPECT_EQ(FacesOf(TextLayout::Compute(fonts, "Русский", s), Script::Cyrillic),
              std::set<std::string>{"Comfortaa-Bold"});
    fonts.SetScriptFace(Script::Cyrillic, "");
    EXPECT_EQ(FacesOf(TextLayout::Compute(fonts, "Русский", s), Script::Cyrillic),
              std::set<std::string>{"Comfortaa-Bold"});
}

TEST_F(TextLayoutTest, UnknownFontsFallBackToTheDefaultOnceLogged) {
    EXPECT_EQ(fonts.Resolve("handlee"), FontLibrary::kDefaultFont);
    // A name that looks like a path gets no special treatment: it is an unknown font and ends at
    // the default.
    EXPECT_EQ(fonts.Resolve("../../etc/passwd"), FontLibrary::kDefaultFont);
    // An unknown name still yields a usable font, so a label with a wrong font name is drawn
    // rather than lost.
    EXPECT_NE(fonts.Get("handlee", 12), nullptr);
    // An alias names a font file under another name.
    fonts.SetAlias("numbers", FontLibrary::kUnicodeFont);
    EXPECT_TRUE(fonts.Has("numbers"));
    // Resolve keeps the alias as the name and does not replace it with its target; glyph lookups
    // such as the one below go through to the real file.
    EXPECT_EQ(fonts.Resolve("numbers"), "numbers");
    EXPECT_TRUE(fonts.HasGlyph("numbers", U'鸟'));
}

TEST_F(TextLayoutTest, WrapsWordsInsideTheBoxAndBreaksCjkAnywhere) {
    TextSettings s = Settings(120, 0);
    const auto words = TextLayout::Compute(fonts, "one two three four five six seven", s);
    EXPECT_GT(words.lines.size(), 2u);
    for (const auto& line : words.lines) {
        EXPECT_LE(line.width, 120.0f);
        // Calling front() on an empty list is undefined, so the test has to end here if a line has
        // no runs.
        ASSERT_FALSE(line.runs.empty());
        EXPECT_NE(line.runs.front().text.front(), ' ');  // wrapped lines do not start with the space
    }
    const auto cjk = TextLayout::Compute(fonts, "解救小鸟解救小鸟解救小鸟", s);
    // The text has no blanks, so more than one line can only come from breaks between characters.
    EXPECT_GT(cjk.lines.size(), 1u);
    for (const auto& line : cjk.lines) EXPECT_LE(line.width, 120.0f);
    // A word longer than the line is cut between letters rather than overflowing.
    const auto longWord = TextLayout::Compute(fonts, "Supercalifragilisticexpialidocious", s);
    EXPECT_GT(longWord.lines.size(), 1u);
    for (const auto& line : longWord.lines) EXPECT_LE(line.width, 120.0f);
    // No wrapping: one line however long.
    s.wrap = false;
    // The box is still 120 wide but no longer causes breaks. The setting stays off for the check
    // that follows, so its three lines come from the newlines alone.
    EXPECT_EQ(TextLayout::Compute(fonts, "one two three four five six seven", s).lines.size(), 1u);
    // Explicit breaks always count, empty lines included.
    EXPECT_EQ(TextLayout::Compute(fonts, "a\n\nb", s).lines.size(), 3u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        // The share of the free space that lies before the text on each axis: 0 for left or top,
        // 0.5 for centred, 1 for right or bottom.
        float hx, vy;
    } cases[] = {
        {TextAnchor::UpperLeft, 0.0f, 0.0f},    {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::LowerRight, 1.0f, 1.0f},   {TextAnchor::UpperRight, 1.0f, 0.0f},
        {TextAnchor::LowerCenter, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        TextSettings s = Settings(300, 200);
        s.alignment = c.anchor;
        const auto layout = TextLayout::Compute(fonts, "Hi", s);
        ASSERT_EQ(layout.lines.size(), 1u);
        const auto& line = layout.lines[0];
        EXPECT_NEAR(line.x, (300.0f - line.width) * c.hx, 0.5f);
        // The vertical offset uses the height of the whole text, as the lines move together as one
        // block; y grows downwards.
        EXPECT_NEAR(line.y, (200.0f - layout.contentHeight) * c.vy, 0.5f);
    }
}

TEST_F(TextLayoutTest, BestFitChoosesTheLargestSizeThatFits) {
    TextSettings s = Settings(200, 60);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    const auto fit = TextLayout::Compute(fonts, "Collect all the stars", s);
    EXPECT_TRUE(fit.fits);
    // Both limits are excluded, so the size was really searched for and is not just one end of the
    // range.
    EXPECT_GT(fit.fontSize, 8);
    EXPECT_LT(fit.fontSize, 60);
    TextSettings bigger = s;
    bigger.bestFit = false;
    // One size larger with the search switched off must overflow, which proves that the chosen
    // size is the largest and not merely one that fits.
    bigger.size = fit.fontSize + 1;
    EXPECT_FALSE(TextLayout::Compute(fonts, "Collect all the stars", bigger).fits);
    // Short text gets the maximum; text that cannot fit gets the minimum.
    s.boxHeight = 400;
    s.boxWidth = 400;
    // Even with room to spare the size stops at maxSize.
    EXPECT_EQ(TextLayout::Compute(fonts, "Hi", s).fontSize, 60);
    s.boxWidth = 30;
    s.boxHeight = 10;
    // In a box of 30 by 10 not even size 8 fits, yet minSize is still returned: the search never
    // goes below it, and the text overflows instead.
    EXPECT_EQ(TextLayout::Compute(fonts, "A long sentence that will never fit", s).fontSize, 8);
}

TEST_F(TextLayoutTest, LinksCanBeFoundUnderAPoint) {
    const auto layout = TextLayout::Compute(fonts, "Read the <link=\"privacy\">privacy policy</link> now", Settings());
    ASSERT_EQ(layout.links.size(), 1u);
    const Rect r = layout.links[0].rect;
    // The centre of the link's own rectangle is used, so the test does not depend on the exact
    // glyph widths.
    EXPECT_EQ(layout.LinkAt({r.x + r.width / 2, r.y + r.height / 2}), "privacy");
    // Same height as the hit above but left of the link, so only the horizontal position decides.
    EXPECT_EQ(layout.LinkAt({1.0f, r.y + r.height / 2}), "");
}

// The outline reaches 3 beyond the glyphs on every side, so each dimension grows by 3 + 3 = 6
// while the text and its size stay the same.
TEST_F(TextLayoutTest, OutlineWidensTheDrawnBounds) {
    TextSettings s = Settings();
    const auto plain = TextLayout::Compute(fonts, "Outline", s);
    s.outlineWidth = 3;
    const auto outlined = TextLayout::Compute(fonts, "Outline", s);
    EXPECT_NEAR(outlined.bounds.width, plain.bounds.width + 6.0f, 0.5f);
    EXPECT_NEAR(outlined.bounds.height, plain.bounds.height + 6.0f, 0.5f);
}

}  // namespace
}  // namespace engine
