// The map's local-gift button: hidden below level 8, ready at once with its collect dialog when level 8 was just
// unlocked (and the play dialog kept closed), a countdown dialog when tapped early, and a tap in time that gives
// one gift and starts the next, longer interval.
#include "gifts/GiftTestSupport.h"
#include "Scripts/LocalGiftUI.h"
#include "Scripts/PlayGiftManager.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/scene/Resources.h"

namespace gifts_test {
namespace {

class LocalGiftButtonTest : public GiftTest {
protected:
    LocalGiftButtonTest() {
        ZorvDialogPrefabs::Register();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    }
    LocalGiftUI* Button(int highest) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(highest);
        PlayGiftManager::Instance()->Initialize();
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("LocalGift");
        go->SetActive(false);
        engine::GameObject* label = engine::GameObject::Create<engine::RectTransform>("Timer", go->transform());
        label->AddComponent<engine::Text>();
        text = label->AddComponent<UnicodeManualText>();
        auto* button = go->AddComponent<LocalGiftUI>();
        button->timerText = text;
        go->SetActive(true);
        StepSeconds(1.0);
        return button;
    }
    static ZorvDialogUI* OpenDialog() { return engine::GameObject::FindObjectOfType<ZorvDialogUI>(); }
    UnicodeManualText* text = nullptr;
};

TEST_F(LocalGiftButtonTest, BelowLevelEightTheButtonIsHidden) {
    LocalGiftUI* button = Button(7);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(LocalGiftButtonTest, JustUnlockingLevelEightMakesTheGiftReadyWithItsDialog) {
    MapHandOver::NewUnlockedLevel = 8;
    MapHandOver::needShowPlayDialog = true;
    LocalGiftUI* button = Button(8);
    EXPECT_TRUE(button->isGiftReady);
    EXPECT_EQ(text->Get(), "Ready");
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(OpenDialog()->mainText->text(), "Find me and collect your free gift!");
    EXPECT_FALSE(MapHandOver::needShowPlayDialog);
}

TEST_F(LocalGiftButtonTest, AnEarlyTapShowsTheCountdownAndATimelyOneGivesAGift) {
    LocalGiftUI* button = Button(9);
    EXPECT_FALSE(button->isGiftReady);
    button->ButtonClicked();
    host().Step();
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_NE(OpenDialog()->mainText->text().find("Next free gift in"), std::string::npos);
    OpenDialog()->Close();
    StepSeconds(1.0);

    // Level 9 plays at progress multiplier 0.6: the first gift is due after 270 s.
    StepSeconds(271.0);
    EXPECT_TRUE(button->isGiftReady);
    const int gems = OwnedGems();
    const int lives = ItemManager::Lifes;
    button->ButtonClicked();
    StepSeconds(3.0);
    EXPECT_FALSE(button->isGiftReady);
    const int gained = OwnedGems() - gems;
    // One gift: the first gems of this reason are 5, 5 or 10; any other kind comes one at a time.
    EXPECT_TRUE(gained == 0 || gained == 5 || gained == 10) << gained;
    EXPECT_LE(ItemManager::Lifes - lives, 1);
    EXPECT_NEAR(PlayGiftManager::Instance()->GetRemainingSeconds(), 0.6f * 600.0f, 3.5f);
}

}  // namespace
}  // namespace gifts_test
