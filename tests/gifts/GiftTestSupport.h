#pragma once
// What the gift tests share: the inventory tests' headless game (fresh data folder, frozen clock, relaunch and
// kill), the managers a gift pays into, and a scene's gift screen built over a canvas with two counters.
#include <string>

#include "Scenes/GiftScreen.h"
#include "Scripts/GiftManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/UnlockManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryTestSupport.h"

namespace gifts_test {

using GiftType = GiftManager::GiftType;
using GiftReward = GiftManager::GiftReward;

class GiftTest : public inventory_test::InventoryTest {
protected:
    GiftTest() { Start(); }

    /// The managers as the launch brings them up.
    void Start() {
        items = ItemManager::Instance();
        boosts = BoostManager::Instance();
        boosts->Initialize();
        gifts = GiftManager::Instance();
        UnlockManager::Instance()->Initialize();
    }
    void Relaunch() {
        InventoryTest::Relaunch();
        Start();
    }
    void Kill() {
        InventoryTest::Kill();
        Start();
    }

    /// A scene with a gift screen: gems land top right, lives top left.
    GiftUI* BuildScreen() {
        engine::Canvas* canvas = UiBuilder::CreateCanvas("TestUI", engine::Canvas::DEFAULT_LAYER, 0);
        gemCounter = UiBuilder::Rect("Gems", canvas->transform(), {1.0f, 1.0f}, {0.5f, 0.5f}, {-100.0f, -60.0f},
                                     {80.0f, 80.0f});
        lifeCounter = UiBuilder::Rect("Lives", canvas->transform(), {0.0f, 1.0f}, {0.5f, 0.5f}, {100.0f, -60.0f},
                                      {80.0f, 80.0f});
        return GiftScreen::Build(canvas->transform(), gemCounter, lifeCounter);
    }

    /// Gems held and on their way.
    static int OwnedGems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }
    /// The pending list as stored.
    static std::vector<GiftReward> StoredPending() {
        return Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS, {});
    }

    ItemManager* items = nullptr;
    BoostManager* boosts = nullptr;
    GiftManager* gifts = nullptr;
    engine::RectTransform* gemCounter = nullptr;
    engine::RectTransform* lifeCounter = nullptr;
};

}  // namespace gifts_test
