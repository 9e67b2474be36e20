/*
 * Sets the game's statics back one by one, some through a class's own reset and some by assigning
 * the starting value here, then has the backend and account resets do their share. A new static
 * that tests can change needs a line here or in one of those two, or its value carries over into
 * the next test in the same process.
 */
#include "support/ResetGameStatics.h"

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/Ads/AdvManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/TimelyEventsManager.h"
#include "Scripts/Theme/TextLookup.h"
#include "Scripts/UnlockManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "support/ResetBackendStatics.h"
#include "support/ResetAccountStatics.h"
#include "Scripts/Communicator.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalyticsSetting.h"
#include "platform/analytics/InstallReferrer.h"

namespace testsupport {

void ResetGameStatics() {
    GlobalData::ResetForTests();
    MyUtilities::fname.clear();
    MapHandOver::Reset();
    LevelSelectController::ResetHandOver();
    // Drops the shared instance itself, so nothing keeps the setup of an earlier test's map.
    BranchPairSetup::Instance.reset();
    MapWorld::buttonsBuilt = 0;
    MapWorld::lastBatchFrame = 0;
    MapWorld::lastBatchCount = 0;
    FacebookManager::needToShowLastLevel = false;
    TouchScroller::Enabled = true;
    UnlockManager::NewUnlockedLevelSource = nullptr;
    TextLookup::languageCode = "EN";
    BonusLevelManager::IsBonusLevelActive = false;
    AppConfig::TEST = false;
    LevelUpMonitor::Reset();
    Zorv::BillingManager::Reset();
    SaleManager::Reset();
    // Handlers subscribed by an earlier test may refer to objects that died with it, so both
    // events are emptied.
    SeasonalPackManager::OnPackPurchased.Clear();
    SeasonalPackManager::EventStartTimerArmed.Clear();
    AgeGateManager::forceGate = false;
    Zorv::AdvManager::Reset();
    // Lives and their cap, set a few lines below, take the same constant, so a test starts with
    // full lives. Change both together.
    ItemManager::Lifes = ItemManager::DEFAULT_CAP_OF_LIFE;
    ItemManager::Gems = 0;
    ItemManager::Spins = 0;
    TimelyEventsManager::Reset();
    ItemManager::CapOfLife = ItemManager::DEFAULT_CAP_OF_LIFE;
    GameSceneController::ShowPopup = nullptr;
    GameSceneController::attemptCostALife = true;
    LoaderBatches::Reset();
    // These two also serve fixtures that need only the backend or the accounts reset, so their
    // statics belong there and not in this list.
    ResetBackendStatics();
    ResetAccountStatics();
    ShowAdPopup::ResetForTests();
    Subscriptions::SubscriptionManager::ResetForTests();
    EndlessTreasureManager::TestEndlessTreasure = false;
    Zorv::ZorvGoogleAnalyticsSetting::ResetForTests();
    Communicator::UseForTests(std::nullopt);
    platform::InstallReferrer::SetCurrent(nullptr);
}

}  // namespace testsupport
