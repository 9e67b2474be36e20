/*
 * Drives the launch from the first manager to the visible home screen. Awake sets up the basic
 * services at once, then Start launches the LaunchSequence coroutine, which runs LoadData
 * alongside the first loader scene. The two meet at batchesDone, after which the second loader
 * scene and the home scene are loaded and the loader destroys itself. LoadLevel reports through
 * lastLoadOk, since these coroutines return no value. Start-up calls go through Run or Bring, so a
 * step that throws is logged and the launch goes on.
 */
#include "ZorvLib/Starter/Loader.h"

#include <exception>
#include <string>

#include "Scripts/InMemoryMap.h"
#include "ZorvLib/Lib/AdminGift/AdminGiftChecker.h"
#include "Scripts/Ads/AdvManager.h"
#include "Marrowby/AppInstallChecker.h"
#include "Scripts/HelperClass/AppleSignInManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/BoostManager.h"
#include "Dravik/Managers/Dravik.h"
#include "DravikAPI/API/Core/DravikAPI.h"
#include "Marrowby/AppVersionReader.h"
#include "Marrowby/Starter/GameServiceManager.h"
#include "Scripts/GiftSharingManager.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Marrowby/LoginManager.h"
#include "Scripts/PlayGiftManager.h"
#include "Scripts/Shop/SaleManager.h"
#include "Marrowby/Starter/ScoreManager.h"
#include "ZorvLib/Lib/UI/Screen/StatusBarManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecorder.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "Scripts/Map/ZorvMapAchievementManager.h"
#include "Dravik/Push/ZorvPushManager.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLowMemoryTrigger.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace {

using Levels = Zorv::Constants::Levels;

LoaderBatches& Links() { return LoaderBatches::Links(); }

/// Brings T into being and runs its Initialize (nothing when the app is already quitting).
template <class T>
void Initialize() {
    if (T* manager = T::Instance()) manager->Initialize();
}

/// Brings T into being and answers its object.
template <class T>
engine::GameObject* InstanceObject() {
    // For managers that need only to exist at this point: no Initialize is called here. The null
    // test covers an Instance that gives nothing, and Bring then simply logs no object name.
    T* manager = T::Instance();
    return manager != nullptr ? manager->gameObject() : nullptr;
}

}  // namespace

// Only ERROR and WARNING are singled out; DEBUG and every other level map to Info.
engine::LogLevel Loader::GetEngineLogType() const {
    switch (logging) {
        case ZorvLog::LoggingLevel::ERROR: return engine::LogLevel::Error;
        case ZorvLog::LoggingLevel::WARNING: return engine::LogLevel::Warning;
        default: return engine::LogLevel::Info;
    }
}

// Without an analytics instance the answer is false, so the launch does not add the new-install
// delay.
bool Loader::IsNewInstallation() {
    Zorv::LocalAnalytics* analytics = Zorv::LocalAnalytics::Instance();
    return analytics != nullptr && analytics->IsNewFreshUser(NEW_INSTALL_SECONDS);
}

// The name is logged before the call, so when a step hangs or crashes the last debug line tells
// which one it was. The call finishes before Run returns, which is what lets callers capture
// locals by reference. An empty function is skipped without an error.
void Loader::Run(std::string_view what, const std::function<void()>& call) {
    ZorvLog::Dbg("Loader: " + std::string(what));
    try {
        if (call) call();
    } catch (const std::exception& e) {
        ZorvLog::Error("Loader: " + std::string(what) + " failed: " + e.what());
    } catch (...) {
        ZorvLog::Error("Loader: " + std::string(what) + " failed");
    }
}

// Run returns nothing, so the object comes back through the captured local. It stays null when the
// call throws, is empty or finds nothing, and callers that use the result have to test for that.
engine::GameObject* Loader::Bring(std::string_view what, const std::function<engine::GameObject*()>& call) {
    engine::GameObject* go = nullptr;
    Run(what, [&] { go = call ? call() : nullptr; });
    if (go != nullptr) ZorvLog::Dbg(go->name());
    return go;
}

// Each path through LaunchSequence that reaches its end comes here once: after a failed home load,
// when no home screen is found, or just before the home screen is shown.
void Loader::HideOverlay() {
    Run("ZorvLoading.Hide", [] { Links().loadingHide(); });
}

void Loader::Awake() {
    // The loader's coroutines span several scene loads, so its object must survive them;
    // LaunchSequence destroys it explicitly at the end.
    engine::Object::DontDestroyOnLoad(gameObject());
    // The engine traces only error records, and only with our own frames, so whichever kind GetEngineLogType names,
    // the setting that serves it is capture on.
    engine::Log::SetStackTraceCapture(true);
    // Set before the first Run below, so that the debug lines of these steps already follow the
    // chosen level.
    ZorvLog::SetLoggingLevel(logging);

    Run("ZorvUpdateManager.Initialize", [] { Initialize<Zorv::ZorvUpdateManager>(); });
    Run("LocalAnalytics.Initialize", [] { Initialize<Zorv::LocalAnalytics>(); });
    Run("ZorvSetting.Initialize", [] { Initialize<Zorv::ZorvSetting>(); });
    Run("ZorvTween.Initialize", [] { Initialize<Zorv::ZorvTween>(); });
    Run("ZorvEventManager.Initialize", [] { Links().eventManagerInitialize(); });
    Run("ZorvGoogleAnalytics.Initialize", [] { Initialize<Zorv::ZorvGoogleAnalytics>(); });
    Run("PlayGiftManager.Initialize", [] { Initialize<PlayGiftManager>(); });
    Run("ZorvLoginReporter.Initialize", [] { Initialize<ZorvLoginReporter>(); });
    Run("StatusBarManager.Initialize", [] { Initialize<StatusBarManager>(); });
    Run("ZorvUILib.GetMyLerpResolution", [] { Links().lerpResolutionRefresh(); });
    Bring("GoldPiggyBankManager", &InstanceObject<GoldPiggyBankManager>);
    // The low-memory relay listens from the start, and its dispatcher exists before any other thread can post.
    Bring("ZorvMainThreadDispatcher", &InstanceObject<Zorv::ZorvMainThreadDispatcher>);
    Bring("ZorvLowMemoryTrigger", &InstanceObject<ZorvLowMemoryTrigger>);
}

void Loader::Start() {
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Start does not wait for the sequence to finish: the level data is requested in this same
    // call, not after the scenes are in.
    StartSteps(LaunchSequence());
    Run("GlobalData.LoadLevelData", [] { Links().loadLevelData(false); });
}

engine::Steps Loader::LaunchSequence() {
    // Started but not awaited, so the batches advance frame by frame while the loading overlay
    // goes up and the first scene loads. Awaiting LoadData here would hold both back until the
    // last batch.
    batches = StartSteps(LoadData());
    Run("ZorvLoading.Show", [] { Links().loadingShow(false); });

    co_await LoadLevel(Levels::UILOADER);
    while (!batchesDone) co_await engine::NextFrame{};
    // Requested only once batchesDone is set, so every batch step has been tried by now. A failure
    // of either loader scene is logged by LoadLevel and does not stop the launch.
    co_await LoadLevel(Levels::GAMELOADER);

    Run("LoginManager.Initialize", [] { Initialize<LoginManager>(); });
    // Either condition is enough; otherwise the home scene is loaded without this pause.
    if (forceAddDelay || IsNewInstallation()) {
        ZorvLog::Dbg("Loader: waiting before the home scene");
        co_await engine::Seconds{HOME_DELAY_SECONDS};
    }

    co_await LoadHomeScene();
    // Holds the outcome of the last attempt LoadHomeScene made, because every LoadLevel call
    // overwrites it.
    if (lastLoadOk) {
        co_await RevealHome();
    } else {
        ZorvLog::Error("Loader: the home scene could not be loaded; showing what there is");
        // RevealHome is skipped on this path, so the overlay has to be taken down here or it would
        // stay over the screen.
        HideOverlay();
    }
    ZorvLog::Dbg("Loader: done");
    // Must stay last: the sequence runs on this object and uses its members up to this point.
    Destroy(gameObject());
}

// Runs ten batches, a to j, with one frame given up between neighbours, so the work is spread over
// frames and j comes nine yields after a. New steps belong inside Run or Bring: an exception that
// escaped would end this coroutine before batchesDone is set, and LaunchSequence waits for that
// flag without a time limit.
engine::Steps Loader::LoadData() {
    LoaderBatches& links = Links();
    // a
    ZorvLog::Dbg("Loader: batch a");
    Bring("ZorvReachability", links.reachability);
    Bring("LevelPlayerPrefs", links.levelPlayerPrefs);
    Bring("ZorvUnbiasedTime", links.unbiasedTime);
    // Run is used rather than Bring because the object's name is written below as an engine info
    // line, not as a debug line. The pointer stays null if the step throws, which the test below
    // allows for.
    engine::GameObject* text = nullptr;
    Run("TextStrings", [&] { text = Links().textStrings(); });
    // Written whatever the game's log level: the language choice is the first thing a support log needs.
    if (text != nullptr) engine::Log::Info("Initializing Text Strings: " + text->name());
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch b");
    Run("Dravik.Initialize", [this] {
        if (auto* dravik = Zorv::Dravik::Dravik::Instance()) {
            // The second argument is true only at the DEBUG logging level.
            dravik->Initialize(identityPoolId, logging == ZorvLog::LoggingLevel::DEBUG);
        }
    });
    Run("WebCacher.Initialize", [] { Links().webCacherInitialize(); });
    Run("InMemoryMap.Initialize", [] { Initialize<InMemoryMap>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch c");
    Run("DownloadImage.Initialize", [] { Links().downloadImageInitialize(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch d");
    Run("DravikAPI.Initialize", [] { Initialize<Zorv::Dravik::API::DravikAPI>(); });
    Run("GameServiceManager.Initialize", [] { Initialize<GameServiceManager>(); });
    Run("AppleSignInManager.Initialize", [] { Initialize<AppleSignInManager>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch e");
    Run("ScoreManager.Initialize", [] { Initialize<ScoreManager>(); });
    Run("LocalNotifications.Initialize", [] { Initialize<Zorv::LocalNotifications>(); });
    Run("BillingManager.Initialize", [] { Initialize<Zorv::BillingManager>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch f");
    Bring("ItemManager", &InstanceObject<ItemManager>);
    Run("UnlockManager.Initialize", [] { Links().unlockManagerInitialize(); });
    Run("BoostManager.Initialize", [] { Initialize<BoostManager>(); });
    Run("SaleManager.Initialize", [] { Initialize<SaleManager>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch g");
    Run("BubbleThemeManager.Initialize", [] { Links().bubbleThemeManagerInitialize(); });
    Run("AdminGiftChecker.Initialize", [] { Initialize<AdminGiftChecker>(); });
    Run("ZorvSocialRewarder.Initialize", [] { Initialize<Zorv::ZorvSocialRewarder>(); });
    Run("ZorvQuestManager.Initialize", [] { Initialize<ZorvQuestManager>(); });
    Run("ZorvMapAchievementManager.Initialize", [] { Initialize<ZorvMapAchievementManager>(); });
    Run("AppInstallChecker.Initialize", [] { Initialize<AppInstallChecker>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch h");
    Run("ZorvPushManager.Initialize", [] { Initialize<Zorv::ZorvPushManager>(); });
    Run("LevelUpMonitor.Initialize", [] { Initialize<LevelUpMonitor>(); });
    Run("LevelsConfigDownloader.Initialize", [] { Links().levelsConfigDownloaderInitialize(); });
    Run("AppVersionReader.Initialize", [] { Initialize<AppVersionReader>(); });
    Run("ZorvIosRecorder.Initialize", [] { Initialize<ZorvIosRecorder>(); });
    Run("GiftSharingManager.Initialize", [] { Initialize<GiftSharingManager>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch i");
    Run("AdvManager.Initialize", [] { Initialize<Zorv::AdvManager>(); });
    Run("BonusLevelManager.Initialize", [] { Links().bonusLevelManagerInitialize(); });
    Run("ViewPortRectManager.Initialize", [] { Initialize<ViewPortRectManager>(); });
    co_await engine::NextFrame{};

    ZorvLog::Dbg("Loader: batch j");
    Bring("SubscriptionManager", &InstanceObject<Subscriptions::SubscriptionManager>);
    // Means that every step was tried, not that each succeeded, since Run swallows failures. It
    // must follow the last batch, because LaunchSequence moves on as soon as it sees it.
    batchesDone = true;
}

engine::Steps Loader::LoadLevel(int index) {
    // Cleared first, so a timeout or a failed load leaves it false and only the success branch
    // sets it. Callers must read it before the next LoadLevel.
    lastLoadOk = false;
    ZorvLog::Dbg("Loader: loading scene " + std::to_string(index));
    engine::Async op = engine::SceneManager::LoadSceneAsync(index);
    // The unscaled clock keeps the limit independent of the game's time scale.
    const double deadline = engine::Time::unscaledTimeAsDouble() + SCENE_LOAD_TIMEOUT_SECONDS;
    // A plain frame loop rather than an Until: g++ 12 destroys a capturing lambda in a co_await temporary twice.
    while (!op.done() && engine::Time::unscaledTimeAsDouble() < deadline) co_await engine::NextFrame{};
    // Completion is tested before failure, since a load still running at the deadline has no
    // outcome to ask for. A load that finishes on the very frame the deadline passes still counts
    // as done.
    if (!op.done()) {
        ZorvLog::Error("Loader: scene " + std::to_string(index) + " did not load within " +
                       std::to_string(static_cast<int>(SCENE_LOAD_TIMEOUT_SECONDS)) + " s");
    } else if (op.failed()) {
        ZorvLog::Error("Loader: scene " + std::to_string(index) + " could not be loaded: " + op.error());
    } else {
        ZorvLog::Dbg("Loader: scene " + std::to_string(index) + " loaded");
        lastLoadOk = true;
    }
}

// Stops at the first success and leaves the result in lastLoadOk. The pause falls only between
// attempts: with a limit of 3 there are at most three loads and two pauses, and the caller learns
// of the final failure at once.
engine::Steps Loader::LoadHomeScene() {
    for (int attempt = 1; attempt <= HOME_LOAD_ATTEMPTS; ++attempt) {
        co_await LoadLevel(Levels::MENU);
        if (lastLoadOk) co_return;
        if (attempt < HOME_LOAD_ATTEMPTS) co_await engine::RealSeconds{HOME_LOAD_RETRY_SECONDS};
    }
}

engine::Steps Loader::RevealHome() {
    // Kept as a Ref because the object must be tested again after the waits below, during which it
    // can be destroyed.
    engine::Ref<engine::GameObject> home = Bring("HomeCanvas", [] { return Links().findHomeScreen(); });
    if (!home) {
        ZorvLog::Error("Loader: the home scene holds no home screen; waiting " +
                       std::to_string(static_cast<int>(HOME_SCREEN_WAIT_SECONDS)) + " s for one");
        co_await engine::RealSeconds{HOME_SCREEN_WAIT_SECONDS};
        home = Bring("HomeCanvas", [] { return Links().findHomeScreen(); });
        if (!home) {
            ZorvLog::Error("Loader: still no home screen; showing the home scene as it is");
            // This early return passes by the normal HideOverlay call, so the overlay is removed
            // here.
            HideOverlay();
            co_return;
        }
    }
    // The home screen is switched off while the overlay still covers it, and switched on again
    // only after the overlay is gone. Changing that order would show it too early or leave it
    // active underneath.
    home->SetActive(false);
    co_await engine::Seconds{HOME_HIDDEN_SECONDS};

    HideOverlay();
    // A second test is needed because the scene kept running during the wait; calling SetActive on
    // a vanished object would fail.
    if (home) {
        ZorvLog::Dbg("Loader: showing the home screen");
        home->SetActive(true);
    } else {
        ZorvLog::Error("Loader: the home screen went away while it was hidden");
    }
    // Two frames pass before returning, since LaunchSequence destroys the loader straight
    // afterwards.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}
