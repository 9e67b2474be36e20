// The VIP screens' small parts: greying an element out and back exactly as it was, the per-platform label that
// shows the Android row everywhere (and follows a language change), and the outline that is bold only in English.
#include "Subscriptions/NewUI/CrossPlatformTextUpdater.h"
#include "Subscriptions/NewUI/GrayoutExt.h"
#include "Subscriptions/NewUI/RichTextOutlineChanger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

using Subscriptions::GrayoutExt;

// Compares all four channels exactly, with no tolerance, so a colour that is only nearly restored
// fails.
bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

using VipScreenPartsTest = VipTest;

// The card carries a picture of its own and has a picture and a text as children, because the
// three are checked differently: the own picture by its alpha alone, the children against the two
// lock colours.
TEST_F(VipScreenPartsTest, GreyingOutTintsPicturesAndTextsAndUnlockingGivesEachItsOwnColourBack) {
    engine::GameObject* card = engine::GameObject::Create("Card");
    engine::Image* back = card->AddComponent<engine::Image>();
    // The two pictures and the text start in three different colours, so giving one element
    // another's colour would show.
    back->SetColor({1.0f, 0.9f, 0.8f, 1.0f});
    engine::Image* icon = engine::GameObject::Create("Icon", card->transform())->AddComponent<engine::Image>();
    icon->SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    engine::Text* label = engine::GameObject::Create("Label", card->transform())->AddComponent<engine::Text>();
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    auto* grey = card->AddComponent<GrayoutExt>();

    // An unlock without an earlier lock must not write colours that were never kept.
    grey->SetUnLocked();  // not locked: nothing to give back
    EXPECT_TRUE(Same(icon->color(), {0.2f, 0.6f, 1.0f, 1.0f}));
    grey->SetLocked();
    EXPECT_TRUE(Same(icon->color(), grey->lockMat));
    EXPECT_EQ(back->color().a, 0.0f) << "the element's own picture goes transparent";
    EXPECT_TRUE(Same(label->color(), grey->textLockMat));
    // If the second lock kept the colours again, it would keep the grey ones and the unlock below
    // would bring back grey.
    grey->SetLocked();  // twice: the colours kept are still the unlocked ones
    grey->SetUnLocked();
    EXPECT_TRUE(Same(back->color(), {1.0f, 0.9f, 0.8f, 1.0f}));
    EXPECT_TRUE(Same(icon->color(), {0.2f, 0.6f, 1.0f, 1.0f}));
    EXPECT_TRUE(Same(label->color(), {1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(VipScreenPartsTest, ThePerPlatformLabelShowsTheAndroidRowAndFollowsTheLanguage) {
    engine::GameObject* go = engine::GameObject::Create("Cancel");
    go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<Subscriptions::CrossPlatformTextUpdater>();
    label->rowId_Android = "ID_SUBSCRIBE";
    // The other row holds a different text, so reading the wrong one cannot pass unnoticed.
    label->rowId_iOS = "ID_SUBSCRIBED";
    label->Refresh();
    EXPECT_EQ(label->Get(), "Subscribe");
    // Refresh is not called again after this; the label has to take up the German text through the
    // event.
    TextStrings::Instance()->Initialize("DE");
    TextStrings::LanguageChanged.Invoke();
    EXPECT_EQ(label->Get(), "Abonnieren");
}

TEST_F(VipScreenPartsTest, TheOutlineIsBoldInEnglishAndThinInOtherLanguages) {
    struct Case {
        const char* language;
        float width;
    };
    // The language is set before the component is added, and no frame is stepped before the check.
    // A fresh object per language keeps one case's width out of the next.
    for (const Case& c : {Case{"EN", 5.0f}, Case{"JA", 1.5f}, Case{"RU", 1.5f}}) {
        TextStrings::Instance()->Initialize(c.language);
        engine::GameObject* go = engine::GameObject::Create(std::string("Price") + c.language);
        engine::Text* text = go->AddComponent<engine::Text>();
        // No case expects a width of 9, so a match proves that the component set it.
        text->SetOutline(9.0f, engine::Color::black());
        go->AddComponent<Subscriptions::RichTextOutlineChanger>();
        EXPECT_FLOAT_EQ(text->outlineWidth(), c.width) << c.language;
        EXPECT_TRUE(Same(text->outlineColor(), engine::Color::black())) << "the colour stays";
    }
}

}  // namespace
}  // namespace vip_test
