// The language popup: built once with one button per language in the table's order, and a switch of language
// that every label of the home screen follows; the objects that depend on the language.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "Scripts/Language/CurrentLanguage.h"
#include "Scripts/Language/EnglishOnly.h"
#include "Scripts/Language/ImageLocalization.h"
#include "Scripts/Language/LanguagePopup.h"
#include "Scripts/Language/NonEnglishOnly.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens_test {
namespace {

// Loads the home scene for every test, opens the language popup with a tap on its button and
// checks what the popup, the labels and the language-dependent objects show. The language is
// changed either by tapping a button in the popup or by calling TextStrings::Initialize()
// directly. Expected texts come mostly from the localization table, with a few literal words as a
// cross-check. The popup builds its content on first opening, so OpenPopup() has to run before a
// test uses what Content() returns.
class LanguagePopupTest : public HomeSceneTest {
protected:
    LanguagePopupTest() { LoadHome(); }

    void OpenPopup() {
        Tap(Object("HomeCanvas/PlayArea/LanguageButton"));
        // The popup gets 30 frames after the tap before anything is checked, since the tap alone
        // need not leave it fully open.
        host.Step(30);
    }
    // Returns null both when there is no popup and when its content has not been built, so callers
    // check the result before using it.
    LanguageUIContent* Content() {
        LanguagePopup* popup = LanguagePopup::Instance();
        return popup != nullptr ? popup->content.get() : nullptr;
    }
};

TEST_F(LanguagePopupTest, OpeningTwiceBuildsSixteenButtonsInTableOrderOnce) {
    OpenPopup();
    LanguageUIContent* content = Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->gameObject()->name(), "LanguageUIContent");
    EXPECT_TRUE(content->gameObject()->activeInHierarchy());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Initiating Language UI"), 1);

    // The two header rows are parallel: index i in the code row and index i in the name row
    // describe the same language, and button i must carry both.
    const LocalizationRow* codes = Localization::Instance().GetRow(Localization::rowIds::HEADER_CODE);
    const LocalizationRow* names = Localization::Instance().GetRow(Localization::rowIds::HEADER_VALUE);
    const auto& buttons = content->buttons();
    // The size is asserted before the loop so that buttons[i] is not read past the end when fewer
    // were built.
    ASSERT_EQ(buttons.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(buttons[i]);
        EXPECT_EQ(buttons[i]->value, codes->GetStringDataByIndex(i));
        EXPECT_EQ(buttons[i]->displayText->Get(), names->GetStringDataByIndex(i));
        EXPECT_TRUE(buttons[i]->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(buttons[2]->value, "DE");
    EXPECT_EQ(buttons[2]->displayText->Get(), "Deutsch");
    // The template is only the source of the copies. Left active it would appear as an extra
    // button in the list.
    EXPECT_FALSE(content->buttonTemplate->gameObject()->activeSelf());

    // Closed and opened again: the same panel, the same sixteen buttons.
    content->Close();
    host.Step(30);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    host.Step(60);  // past the tap guard of the language button
    OpenPopup();
    // The pointer is compared as well as the log count, so a rebuilt panel with equal content
    // would still be noticed.
    EXPECT_EQ(Content(), content);
    EXPECT_EQ(content->buttons().size(), 16u);
    // Passing true includes inactive objects, which is needed to count the hidden template: 16
    // copies + 1 = 17. A second build would raise this number.
    EXPECT_EQ(engine::FindObjectsOfType<LanguageButton>(true).size(), 17u);  // the template and its copies
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Initiating Language UI"), 1);
}

TEST_F(LanguagePopupTest, ChoosingDeutschSwitchesEveryLabelOnScreenAndClosesThePopup) {
    // Objects that follow the language, placed on the home screen.
    engine::GameObject* englishOnly = engine::GameObject::Create("EnglishOnly");
    englishOnly->AddComponent<EnglishOnly>();
    engine::GameObject* nonEnglishOnly = engine::GameObject::Create("NonEnglishOnly");
    nonEnglishOnly->AddComponent<NonEnglishOnly>();
    host.Step();
    EXPECT_TRUE(englishOnly->activeSelf());
    EXPECT_FALSE(nonEnglishOnly->activeSelf());

    const auto english = TableLabels("EN");
    // The loop below would pass on an empty list, so a minimum number of labels is required first.
    ASSERT_GE(english.size(), 3u);
    for (const auto& [label, expected] : english) EXPECT_EQ(label->Get(), expected) << label->RowId;

    OpenPopup();
    LanguageUIContent* content = Content();
    ASSERT_NE(content, nullptr);
    engine::GameObject* deutsch = Object("LanguageUIContent/Window/Languages/Language-DE");
    Tap(deutsch);
    host.Step(30);

    EXPECT_EQ(TextStrings::Instance()->LanguageCode, "DE");
    EXPECT_FALSE(content->gameObject()->activeSelf());
    int changed = 0;
    for (const auto& [label, expected] : TableLabels("DE")) {
        EXPECT_EQ(label->Get(), expected) << label->RowId;
        // Counts the labels whose German text really differs from the English one. Without this, a
        // table with equal texts in both columns would pass even if no label had changed.
        changed += expected != Localization::Instance().GetRow(label->RowId)->EN;
    }
    EXPECT_GE(changed, 3);
    EXPECT_EQ(Object("HomeCanvas/PlayArea/PlayButton/Label")->GetComponent<engine::Text>()->text(), "Spielen");
    EXPECT_EQ(Object("HomeCanvas/PlayArea/LanguageCaption")->GetComponent<engine::Text>()->text(), "Deutsch");
    EXPECT_FALSE(englishOnly->activeSelf());
    EXPECT_TRUE(nonEnglishOnly->activeSelf());

    // A panel first opened after the switch shows the new language too.
    host.Step(60);
    Tap(Object("HomeCanvas/PlayArea/SettingsButton"));
    host.Step(30);
    EXPECT_EQ(Object("SettingsPanel/Window/Row-ID_MUSIC/Label")->GetComponent<engine::Text>()->text(), "Musik");
    EXPECT_EQ(Object("SettingsPanel/Window/Ribbon/Title")->GetComponent<engine::Text>()->text(), "Einstellungen");

    // Back to English brings the English-only object back.
    TextStrings::Instance()->Initialize("EN");
    EXPECT_TRUE(englishOnly->activeSelf());
    EXPECT_FALSE(nonEnglishOnly->activeSelf());
    EXPECT_EQ(Object("HomeCanvas/PlayArea/PlayButton/Label")->GetComponent<engine::Text>()->text(), "Play");
}

TEST_F(LanguagePopupTest, TheCurrentLanguageIsMarkedAndAnUnknownPanelIsLogged) {
    // The language is set before the popup is first opened, so the mark has to come from the
    // current language and not from a tap on a button.
    TextStrings::Instance()->Initialize("JA");
    OpenPopup();
    for (const auto& button : Content()->buttons()) {
        const bool current = button->value == "JA";
        // Green marks the button of the current language and blue all the others; checking every
        // button also catches a second mark.
        EXPECT_EQ(button->GetComponent<engine::Image>()->sprite(),
                  engine::SpriteLibrary::Load(current ? "UI/Buttons/Green" : "UI/Buttons/Blue"))
            << button->value;
    }

    LanguagePopup* popup = LanguagePopup::Instance();
    popup->Close();
    // Dropping the reference to the finished content forces the next Show() to build again, this
    // time under the unknown name set below.
    popup->content.reset();
    popup->resourceName = "NoSuchPanel";
    popup->Show();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"NoSuchPanel\" could not be made"), 1);
}

TEST_F(LanguagePopupTest, ClosingAPopupThatWasNeverMadeDoesNothing) {
    // The popup object exists, but its content was never built. Close() has to accept that and
    // must not build the content just to hide it.
    LanguagePopup::Instance()->Close();
    host.Step();
    EXPECT_FALSE(LanguagePopup::Instance()->content);
}

TEST_F(LanguagePopupTest, AnImageKeepsItsNonEnglishPictureUntilTheSceneLoadsAgain) {
    TextStrings::Instance()->Initialize("DE");
    engine::GameObject* go = engine::GameObject::Create("Poster");
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite("Icons/Star");
    go->AddComponent<ImageLocalization>()->nonEnglish = engine::SpriteLibrary::Load("Icons/Gem");
    host.Step();
    // German is already set when the component starts, so it replaces the star with its
    // non-English picture.
    EXPECT_EQ(image->sprite(), engine::SpriteLibrary::Load("Icons/Gem"));
    TextStrings::Instance()->Initialize("EN");
    host.Step();
    // Going back to English does not restore the star: the component does not follow later
    // switches.
    EXPECT_EQ(image->sprite(), engine::SpriteLibrary::Load("Icons/Gem"));

    // A second poster with the same setup, made while English is current, keeps its own star. The
    // choice therefore depends on the language at the time the component starts.
    engine::GameObject* english = engine::GameObject::Create("EnglishPoster");
    auto* plain = english->AddComponent<engine::Image>();
    plain->SetSprite("Icons/Star");
    english->AddComponent<ImageLocalization>()->nonEnglish = engine::SpriteLibrary::Load("Icons/Gem");
    host.Step();
    EXPECT_EQ(plain->sprite(), engine::SpriteLibrary::Load("Icons/Star"));
}

}  // namespace
}  // namespace screens_test
