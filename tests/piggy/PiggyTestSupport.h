#pragma once
// What the piggy-bank, level-up and bonus-level tests share: the inventory tests' game process (fresh data folder,
// frozen device clock moved only by the test, named timers, relaunch and kill), a highest unlocked level past the
// banks' gates, the notification scheduler, and the gold bank's purchases and closes recorded in order.
#include <memory>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "engine/scene/SceneManager.h"
#include "inventory/InventoryTestSupport.h"
#include "platform/notify/SandboxNotifications.h"

namespace piggy_test {

class PiggyTest : public inventory_test::InventoryTest {
protected:
    PiggyTest() { SetUpProcess(); }

    void SetUpProcess(int maxLevel = 40) {
        // The device answers at once that the game may post, so the start's reschedule cancels before the test runs.
        notifications->permission = platform::NotificationPermission::Allowed;
        platform::Notifications::SetCurrent(notifications);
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
        platform::Notifications::SetCurrent(nullptr);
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
    /// A piggy-bank reminder the device holds: seconds until it fires.
    struct Reminder {
        int64_t seconds = 0;
    };
    /// The piggy-bank reminders the device holds.
    std::vector<Reminder> Reminders() const {
        std::vector<Reminder> out;
        const std::string title = TextStrings::Get(Localization::rowIds::ID_NOTIFICATION_TITLE_PIGGY);
        for (const auto& held : notifications->Held()) {
            if (held.notification.title != title) continue;
            out.push_back({(held.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000});
        }
        return out;
    }

    std::vector<std::string> events;
    std::shared_ptr<platform::SandboxNotifications> notifications = std::make_shared<platform::SandboxNotifications>();
};

}  // namespace piggy_test
