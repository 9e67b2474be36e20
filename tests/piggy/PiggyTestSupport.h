#pragma once
// What the piggy-bank, level-up and bonus-level tests share: the inventory tests' game process (fresh data folder,
// frozen device clock moved only by the test, named timers, relaunch and kill), a highest unlocked level past the
// banks' gates, the notification scheduler, and the gold bank's purchases and closes recorded in order.
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/LeastForms/LocalNotifications.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "engine/scene/SceneManager.h"
#include "inventory/InventoryTestSupport.h"

namespace piggy_test {

class PiggyTest : public inventory_test::InventoryTest {
protected:
    PiggyTest() { SetUpProcess(); }

    void SetUpProcess(int maxLevel = 40) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(maxLevel);
        UnlockManager::Instance();
        Zorv::LocalNotifications::Instance()->Initialize();
        // The launch brings the gold bank up at once.
        GoldPiggyBankManager::Instance();
        GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, [this](bool paid) {
            events.push_back(paid ? "bought" : "free");
        });
        GoldPiggyBankManager::onCloseBank.Add(this, [this] { events.push_back("closed"); });
    }
    ~PiggyTest() override {
        GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this);
        GoldPiggyBankManager::onCloseBank.Remove(this);
    }

    static GoldPiggyBankManager* Gold() { return GoldPiggyBankManager::Instance(); }
    static PiggyBankManager* Event() { return PiggyBankManager::Instance(); }
    /// Gems counted and on their way.
    static int Gems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }
    /// The map scene has loaded (the bank checks itself).
    static void MapLoaded() { engine::SceneManager::sceneLoaded.Invoke(Zorv::Constants::Levels::MAP); }
    /// A first win of the front level with `stars`, as the victory sequence drives the bank.
    static void FrontierWin(int stars) {
        Gold()->SetCoinsToBeAdded(stars);
        Gold()->AddCoinsBaseOnStar(stars);
    }
    /// Reminders kept by the notification scheduler.
    static std::vector<Zorv::LocalNotifications::Request> Reminders() {
        std::vector<Zorv::LocalNotifications::Request> out;
        for (const auto& [id, request] : Zorv::LocalNotifications::Instance()->requests) {
            if (request.titleRow == "ID_NOTIFICATION_TITLE_PIGGY") out.push_back(request);
        }
        return out;
    }

    std::vector<std::string> events;
};

}  // namespace piggy_test
