// The label components: ZorvText's wrapping, TableText's row and refills, the unicode-font followers and the
// house font classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Lib/Localization/SetFont.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/UnicodeText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/BuildScope.h"
#include "engine/text/FontLibrary.h"

namespace text_test {
namespace {

// Puts label components on objects with an engine::Text and reads the results back through both.
// Language switches go through TextStrings::Initialize: TableText, UnicodeText and SetFont follow
// them, while a bare ZorvText and UnicodeManualText keep their font until their owner changes it.
// A component notes the font it finds on the engine label in origFont and returns to it after a
// unicode language, so tests set the font before adding the component. SetFont replaces that noted
// font with its class font on the first frame, so its tests step the host before they look.
constexpr const char* OWN_FONT = "LiberationSans-Bold";

class TextComponentsTest : public TextFixture {
protected:
    /// A label object whose engine label starts on OWN_FONT.
    engine::GameObject* OwnFontLabel(const std::string& name, bool active = true) {
        engine::GameObject* go = Label(name, {300.0f, 60.0f}, active);
        // Must come before the label component is added, or the component would note the default
        // font as the one to return to.
        go->GetComponent<engine::Text>()->SetFont(OWN_FONT);
        return go;
    }
};

TEST_F(TextComponentsTest, ZorvTextWrapsItsLabelAndAnnouncesEverySet) {
    engine::GameObject* go = Label("Counter");
    auto* label = go->AddComponent<ZorvText>();
    int changes = 0;
    // Its address serves as the subscription key; the value is not used.
    int key = 0;
    label->OnTextChanged.Add(&key, [&] { ++changes; });

    label->Set("1,250");
    // The same text again still counts as a change: two calls, two announcements.
    label->Set("1,250");
    EXPECT_EQ(label->Get(), "1,250");
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "1,250");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(label->GetFont(), engine::FontLibrary::kDefaultFont);
    EXPECT_EQ(label->origFont, engine::FontLibrary::kDefaultFont);

    label->SetFontSize(31);
    label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    label->SetFont("");
    EXPECT_EQ(go->GetComponent<engine::Text>()->fontSize(), 31);
    EXPECT_EQ(go->GetComponent<engine::Text>()->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label->GetFont(), engine::FontLibrary::kDefaultFont) << "an empty font name changes nothing";
}

TEST_F(TextComponentsTest, ALabelWithoutAnEngineTextOnlyAnnounces) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Bare", Canvas());
    // The object gets a RectTransform but no engine::Text, so the component has nothing to write
    // to and its getters fall back to "", false and 0.
    auto* label = go->AddComponent<ZorvText>();
    int changes = 0;
    int key = 0;
    label->OnTextChanged.Add(&key, [&] { ++changes; });
    label->Set("x");
    label->SetFont("DejaVuSans");
    label->SetBestFit(true);
    // Of the three calls before this, Set alone announces; SetFont and SetBestFit do not.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label->Get(), "");
    EXPECT_EQ(label->GetFont(), "");
    EXPECT_FALSE(label->GetBestFit());
    EXPECT_EQ(label->GetBestFitFontSize(), 0);

    // An engine label added later is found on the next use, with its font as the label's own.
    go->AddComponent<engine::Text>()->SetFont(OWN_FONT);
    label->Set("y");
    EXPECT_EQ(label->Get(), "y");
    // The font was put on the engine label before the component's next use, so OWN_FONT is what it
    // finds and notes.
    EXPECT_EQ(label->origFont, OWN_FONT);
}

// The size is measured with best fit temporarily in force, so the test starts once with the
// setting off and once with it on. Both must give the same size and leave the setting as found.
TEST_F(TextComponentsTest, GetBestFitFontSizeLeavesTheBestFitSettingAsItWas) {
    engine::GameObject* go = Label("Fit", {120.0f, 40.0f});
    auto* label = go->AddComponent<ZorvText>();
    engine::Text* text = go->GetComponent<engine::Text>();
    text->SetBestFit(false, 8, 60);
    text->SetFontSize(50);
    label->Set("A rather long title");
    const int size = label->GetBestFitFontSize();
    // The range starts at 8, so any size from 8 to 49 passes.
    EXPECT_GT(size, 7);
    EXPECT_LT(size, 50) << "the long text must shrink to fit 120 units";
    EXPECT_FALSE(text->bestFit());
    EXPECT_EQ(text->fontSize(), 50);

    text->SetBestFit(true, 8, 60);
    EXPECT_EQ(label->GetBestFitFontSize(), size);
    EXPECT_TRUE(text->bestFit());
}

TEST_F(TextComponentsTest, ADisabledTableTextShowsTheFrenchTextAfterASwitchToFrench) {
    TextStrings* strings = Start();
    auto* shown = Label("Shown")->AddComponent<TableText>("ID_LOADING", "[", "]");
    engine::GameObject* hiddenObject = Label("Hidden");
    auto* hidden = hiddenObject->AddComponent<TableText>("ID_LOADING", "- ", " -");
    engine::GameObject* offObject = Label("Switched off");
    auto* off = offObject->AddComponent<TableText>("ID_LOADING");
    EXPECT_EQ(shown->Get(), "[Loading]");
    EXPECT_EQ(hidden->Get(), "- Loading -");
    // Two ways of being off: here the whole object is inactive, on the next line just the
    // component is disabled. Both labels were created while active, so they have subscribed and
    // must stay subscribed to be refilled.
    hiddenObject->SetActive(false);
    off->SetEnabled(false);

    strings->Initialize("FR");
    EXPECT_EQ(shown->Get(), "[Chargement]");
    EXPECT_EQ(hidden->Get(), "- Chargement -");
    EXPECT_EQ(off->Get(), "Chargement");
    EXPECT_TRUE(hidden->hasSet);
}

TEST_F(TextComponentsTest, LabelsMadeBeforeTheRuntimeAreFilledWhenItStarts) {
    auto* label = Label("Early")->AddComponent<TableText>("ID_LOADING", "<", ">");
    EXPECT_EQ(label->Get(), "<>") << "no runtime yet: prefix and suffix only";
    // Has to be set before Start, which picks the first language from it. The label is then
    // refilled without any call from its owner.
    deviceLanguage = "Italian";
    Start();
    EXPECT_EQ(label->Get(), "<Caricamento>");
}

TEST_F(TextComponentsTest, ATextSetByCodeBeforeCreationSurvivesUntilTheNextSwitch) {
    TextStrings* strings = Start();
    TableText* label = nullptr;
    TableText* fixed = nullptr;
    {
        engine::BuildScope scope;  // as a scene builder: fields first, hooks after
        label = Label("Score")->AddComponent<TableText>("ID_LOADING");
        // Set while the scope still holds back the creation hooks. When the scope closes, the hook
        // must notice that a text is there and not write "Loading" over it.
        label->Set("1,250");
        fixed = Label("Fixed")->AddComponent<TableText>("ID_LOADING");
        // Turns off the refill for later switches as well: after NL the other label reads "Laden",
        // this one still "12:00".
        fixed->autoSetText = false;
        fixed->Set("12:00");
    }
    EXPECT_EQ(label->Get(), "1,250");
    EXPECT_EQ(fixed->Get(), "12:00");
    strings->Initialize("NL");
    EXPECT_EQ(label->Get(), "Laden");
    EXPECT_EQ(fixed->Get(), "12:00") << "autoSetText off keeps the computed text";
}

TEST_F(TextComponentsTest, ATableTextWithAnUnknownRowKeepsItsTextAndLogs) {
    TextStrings* strings = Start();
    auto* label = Label("Wrong row")->AddComponent<TableText>("ID_LOADING");
    // Changed after the label was filled, so the row name has to be looked up again at the switch
    // for the fault to show.
    label->RowId = "ID_LOADNG";
    log.Clear();
    strings->Initialize("DA");
    EXPECT_EQ(label->Get(), "Loading") << "the text it had";
    EXPECT_EQ(Count(engine::LogLevel::Error, "ID_LOADNG is not a member of the rowIds enumeration."), 1);

    // No row yet (an empty name) is no fault: nothing written, nothing logged.
    auto* unset = Label("Unset")->AddComponent<TableText>();
    unset->Set("placeholder");
    log.Clear();
    strings->Initialize("SV");
    EXPECT_EQ(unset->Get(), "placeholder");
    // A wrong row is reported at each switch, unlike a formatted lookup, which reports a faulty
    // text once.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"ID_LOADNG is not a member of the rowIds enumeration."}))
        << "only the wrong row, again";
}

TEST_F(TextComponentsTest, EnglishToJapaneseAndBackPutsLabelsOnTheUnicodeFontAndBack) {
    TextStrings* strings = Start();
    auto* table = OwnFontLabel("Table")->AddComponent<TableText>("ID_LOADING");
    auto* follower = OwnFontLabel("Follower")->AddComponent<UnicodeText>();
    engine::GameObject* hiddenObject = OwnFontLabel("Hidden");
    auto* hidden = hiddenObject->AddComponent<TableText>("ID_LOADING");
    hiddenObject->SetActive(false);
    auto* plain = OwnFontLabel("Plain")->AddComponent<ZorvText>();
    // The casts give the list one element type; a braced list of different pointer types would not
    // compile here.
    for (ZorvText* label : {static_cast<ZorvText*>(table), static_cast<ZorvText*>(follower),
                            static_cast<ZorvText*>(hidden)}) {
        ASSERT_EQ(label->GetFont(), OWN_FONT);
    }

    strings->Initialize("JA");
    // An empty name would make the font checks below meaningless, so the test stops here if the
    // language brings no unicode font.
    ASSERT_FALSE(strings->unicodeFont.empty());
    for (ZorvText* label : {static_cast<ZorvText*>(table), static_cast<ZorvText*>(follower),
                            static_cast<ZorvText*>(hidden)}) {
        EXPECT_EQ(label->GetFont(), strings->unicodeFont) << label->name();
    }
    EXPECT_EQ(table->Get(), "読み込み中");
    EXPECT_EQ(plain->GetFont(), OWN_FONT) << "a bare ZorvText does not follow the language";

    strings->Initialize("EN");
    for (ZorvText* label : {static_cast<ZorvText*>(table), static_cast<ZorvText*>(follower),
                            static_cast<ZorvText*>(hidden)}) {
        EXPECT_EQ(label->GetFont(), OWN_FONT) << label->name();
    }
    EXPECT_EQ(table->Get(), "Loading");

    // A label created while the language is unicode starts on the unicode font.
    strings->Initialize("KO");
    // The helper sets OWN_FONT first; on creation the component notes it in origFont and then
    // moves the label to the unicode font, so a later switch to English can still bring it back.
    auto* late = OwnFontLabel("Late")->AddComponent<TableText>("ID_LOADING");
    EXPECT_EQ(late->GetFont(), strings->unicodeFont);
    EXPECT_EQ(late->origFont, OWN_FONT);
}

TEST_F(TextComponentsTest, UnicodeManualTextLetsItsOwnerChooseTheFontPerText) {
    TextStrings* strings = Start();
    auto* label = OwnFontLabel("Manual")->AddComponent<UnicodeManualText>();
    label->SetUnicode("Loading");
    EXPECT_EQ(label->GetFont(), OWN_FONT) << "English needs no unicode font";
    EXPECT_FALSE(label->isUnicode);

    strings->Initialize("JA");
    EXPECT_EQ(label->GetFont(), OWN_FONT) << "it does not follow language changes";
    label->SetUnicode("読み込み中");
    EXPECT_EQ(label->GetFont(), strings->unicodeFont);
    EXPECT_TRUE(label->isUnicode);
    // Returns to the label's own font although the language is still Japanese: the choice follows
    // the call, not the language.
    label->SetPlain("12:30");
    EXPECT_EQ(label->GetFont(), OWN_FONT);
    EXPECT_FALSE(label->isUnicode);
    EXPECT_EQ(label->GetText(), "12:30");
    EXPECT_EQ(label->Get(), "12:30");

    // A label already on the unicode font knows it when it is created.
    engine::GameObject* go = Label("On unicode");
    // Set before the component is added, because isUnicode is worked out at creation from the font
    // the label has then.
    go->GetComponent<engine::Text>()->SetFont(strings->unicodeFont);
    EXPECT_TRUE(go->AddComponent<UnicodeManualText>()->isUnicode);
}

TEST_F(TextComponentsTest, SetFontGivesEachClassItsHouseFontAndKeepsItAcrossLanguages) {
    struct Case {
        SetFont::FontClass cls;
        const char* font;
        bool centred;
    };
    const Case cases[] = {
        {SetFont::FontClass::Billing, "ComicNeue-Bold", true},
        {SetFont::FontClass::PageTitle, "Lobster-Regular", false},
        {SetFont::FontClass::PopupCurvedTitle, "Comfortaa-Bold", false},
        {SetFont::FontClass::HighlightedText, "DancingScript-Bold", false},
        {SetFont::FontClass::NormalText, "ComicNeue-Bold", false},
        {SetFont::FontClass::NormalStylishText, "Lobster-Regular", false},
        {SetFont::FontClass::ButtonText, "ComicNeue-Bold", true},
        {SetFont::FontClass::NumberText, "LiberationSans-Regular", false},
    };
    TextStrings* strings = Start();
    engine::FontLibrary fonts;
    for (const Case& c : cases) {
        EXPECT_TRUE(fonts.Has(c.font)) << c.font << " is in assets/Fonts";
        engine::GameObject* go = Label("House");
        engine::Text* text = go->GetComponent<engine::Text>();
        auto* house = go->AddComponent<SetFont>(c.cls, true);
        host.Step();  // the class is applied on the first frame
        EXPECT_EQ(text->font(), c.font);
        // Compares two booleans, so for the classes that are not centred it also requires an
        // alignment other than MiddleCenter.
        EXPECT_EQ(text->alignment() == engine::TextAnchor::MiddleCenter, c.centred) << c.font;
        EXPECT_TRUE(text->bestFit());
        EXPECT_EQ(text->bestFitMaxSize(), SetFont::BEST_FIT_MAX_SIZE);

        // RU is a unicode language and TR is not, so the pair takes the label to the unicode font
        // and back.
        strings->Initialize("RU");
        EXPECT_EQ(text->font(), strings->unicodeFont);
        strings->Initialize("TR");
        EXPECT_EQ(text->font(), c.font) << "back on the class font, not the font it was built with";
        // The class font has replaced the font found at creation; otherwise the switch to TR would
        // restore the wrong one.
        EXPECT_EQ(house->origFont, c.font);
        // Back to the starting language, so that the next class is built under the same
        // conditions.
        strings->Initialize("EN");
    }
}

TEST_F(TextComponentsTest, SetFontColoursFollowTheClassAndTheThemeSwitch) {
    Start();
    // The grey is set before SetFont is added and acts as a marker: if it comes back after the
    // frame, the class left the colour alone.
    auto colourOf = [&](SetFont::FontClass cls, bool theme) {
        engine::GameObject* go = Label("Coloured");
        go->GetComponent<engine::Text>()->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        go->AddComponent<SetFont>(cls, theme);
        host.Step();
        return go->GetComponent<engine::Text>()->color();
    };
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const engine::Color dark{20.0f / 255.0f, 20.0f / 255.0f, 20.0f / 255.0f, 1.0f};
    // Billing gets its colour with the theme switch off, so this colour does not depend on the
    // switch.
    EXPECT_EQ(colourOf(SetFont::FontClass::Billing, false), (engine::Color{10.0f / 255.0f, 14.0f / 255.0f,
                                                                           104.0f / 255.0f, 1.0f}));
    EXPECT_EQ(colourOf(SetFont::FontClass::NormalText, false), grey);
    EXPECT_EQ(colourOf(SetFont::FontClass::NormalText, true), dark);
    EXPECT_EQ(colourOf(SetFont::FontClass::ButtonText, true), dark);
    EXPECT_EQ(colourOf(SetFont::FontClass::HighlightedText, true), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // The switch is on, yet this class has no theme colour and the marker grey stays.
    EXPECT_EQ(colourOf(SetFont::FontClass::PageTitle, true), grey);
}

}  // namespace
}  // namespace text_test
