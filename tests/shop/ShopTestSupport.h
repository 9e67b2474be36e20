#pragma once
// What the shop tests share: the store tests' game process (sandbox store connected, dialogs up, clock frozen),
// plus a toast panel whose texts are read in the order they show, a spend level, unlocked levels and a running
// in-app sale made on the frozen clock.
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/BoostManager.h"
#include "Scripts/Shop/DailySale.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "store/StoreTestSupport.h"

namespace shop_test {

using Zorv::BillingManager;
using SaleInfo = Zorv::DailySale::SaleInfo;

class ShopTest : public store_test::StoreTest {
protected:
    ShopTest() {
        BoostManager::Instance()->Initialize();
        engine::GameObject* toastObject = engine::GameObject::Create("Toast");
        engine::GameObject* panel = engine::GameObject::Create("ToastPanel", toastObject->transform());
        toastText = panel->AddComponent<engine::Text>();
        ZorvToast* toast = toastObject->AddComponent<ZorvToast>();
        toast->canvasGroup = panel->AddComponent<engine::CanvasGroup>();
        toast->textUI = toastText;
    }

    /// Steps `seconds` and returns every toast text in the order it showed.
    std::vector<std::string> ToastsOver(float seconds) {
        std::vector<std::string> seen;
        std::string last;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Step();
            const bool showing = ZorvToast::Instance()->IsVisible();
            const std::string now = showing && toastText ? toastText->text() : std::string();
            if (!now.empty() && now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }

    static void SetSpendLevel(int64_t tiers) {
        Zorv::LocalAnalytics::Data data;
        data.TierValue = tiers;
        Zorv::LocalAnalytics::Instance()->SetLocalData(data);
    }

    static void UnlockUpTo(int level) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(level);
        UnlockManager::Instance()->Initialize();
    }

    /// An in-app sale of `percent` running from a minute ago for `minutes`.
    static SaleInfo RunSale(int percent, int minutes = 30) {
        const Zorv::DateTime now = Zorv::DateTime::UtcNow();
        SaleInfo sale(static_cast<float>(percent), SaleInfo::Type::IN_APP_BONUS, now.AddMinutes(-1),
                      now.AddMinutes(minutes));
        Zorv::DailySale::Add(sale);
        return sale;
    }

    static void AdvanceMinutes(double minutes) {
        engine::Clock::FreezeAtMs(engine::Clock::UtcNowMs() + static_cast<int64_t>(minutes * 60'000.0));
    }

    static int Boosts(BoostType kind) { return BoostManager::Instance()->GetBoostCount(kind); }

    engine::Ref<engine::Text> toastText;
};

}  // namespace shop_test
