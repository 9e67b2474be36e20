/*
 * Binds each slot of the launch's table to a small lambda around the real manager call. All
 * callers share one table, built from Defaults() on first use, and a replaced slot stays in force
 * until Reset() overwrites the table. Managers are looked up when a slot runs, not when the table
 * is built, so building it brings none of them into being. The two loading slots drive a pair of
 * screens together: the boot scene's splash and the overlay made on demand.
 */
#include "ZorvLib/Starter/LoaderBatches.h"

#include <string_view>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Scenes/LoadingScreen.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/Home/HomeCanvas.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/WebCacher.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Helper/ZorvOverlayPrefabs.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

// The plain loading screen of the boot scene: the launch's splash.
LoadingScreen* PlainLoadingScreen() { return engine::FindObjectOfType<LoadingScreen>(true); }

// The overlay lives across scenes; the first Show of a run makes it from its prefab.
ZorvLoading* LoadingOverlay() {
    // An existing overlay is reused; without this check each Show would instantiate another copy
    // of the prefab.
    if (ZorvLoading::HasInstance()) return ZorvLoading::Instance();
    // The prefab has to be registered before Instantiate can find it, and registration is skipped
    // once it is known.
    if (!engine::Resources::HasPrefab(ZorvOverlayPrefabs::LOADING)) ZorvOverlayPrefabs::Register();
    engine::GameObject* made = engine::Resources::Instantiate(ZorvOverlayPrefabs::LOADING);
    // A null answer is allowed: loadingShow then shows the splash alone.
    return made != nullptr ? made->GetComponentInChildren<ZorvLoading>(true) : nullptr;
}

}  // namespace

LoaderBatches& LoaderBatches::Links() {
    // Initialised once, on the first call. The reference is mutable, so a slot replaced through it
    // is seen by every later caller.
    static LoaderBatches links = Defaults();
    return links;
}

// Assigns into the same object, so references obtained earlier from Links() stay valid and see the
// default slots again.
void LoaderBatches::Reset() { Links() = Defaults(); }

LoaderBatches LoaderBatches::Defaults() {
    LoaderBatches d;
    d.eventManagerInitialize = [] { Zorv::ZorvEventManager::Instance()->Initialize(); };
    d.lerpResolutionRefresh = [] { Zorv::ZorvUILib::GetMyLerpResolution(true); };
    d.loadLevelData = [](bool forceRefresh) { GlobalData::LoadLevelData(forceRefresh); };
    d.loadingShow = [](bool showLayover) {
        // The plain loading screen of the boot scene is the splash under the overlay's light backdrop.
        if (LoadingScreen* screen = PlainLoadingScreen()) screen->gameObject()->SetActive(true);
        if (ZorvLoading* overlay = LoadingOverlay()) {
            overlay->Show(showLayover);
            // Over the splash the light overlay is only a tint: the splash keeps its taps.
            if (overlay->bground) overlay->bground->SetRaycastTarget(showLayover);
        }
    };
    // Unlike loadingShow, this does not make an overlay: with no instance there is nothing to
    // hide, and creating one here would put it in the scene for no purpose. It also does nothing
    // for the splash once the boot scene's object is gone.
    d.loadingHide = [] {
        if (LoadingScreen* screen = PlainLoadingScreen()) screen->gameObject()->SetActive(false);
        if (ZorvLoading::HasInstance()) {
            ZorvLoading* overlay = ZorvLoading::Instance();
            overlay->Hide();
            // Every later Show covers a scene change: its backdrop takes the touches again.
            if (overlay->bground) overlay->bground->SetRaycastTarget(true);
        }
    };
    d.findHomeScreen = []() -> engine::GameObject* {
        HomeCanvas* home = engine::FindObjectOfType<HomeCanvas>(true);
        return home != nullptr ? home->gameObject() : nullptr;
    };
    d.reachability = []() -> engine::GameObject* { return Zorv::ZorvReachability::Instance()->gameObject(); };
    d.levelPlayerPrefs = []() -> engine::GameObject* { return LevelPlayerPrefs::Instance()->gameObject(); };
    d.unbiasedTime = []() -> engine::GameObject* { return ZorvUnbiasedTime::Instance()->gameObject(); };
    // The text runtime may be absent, so its instance is checked before its object is taken; null
    // goes back to the caller as a permitted answer.
    d.textStrings = []() -> engine::GameObject* {
        TextStrings* text = TextStrings::Instance();
        return text != nullptr ? text->gameObject() : nullptr;
    };
    d.webCacherInitialize = [] { WebCacher::Instance()->Initialize(); };
    d.downloadImageInitialize = [] { Zorv::DownloadImage::Instance()->Initialize(); };
    d.unlockManagerInitialize = [] { UnlockManager::Instance()->Initialize(); };
    d.bubbleThemeManagerInitialize = [] { BubbleThemeManager::Instance()->Initialize(); };
    d.levelsConfigDownloaderInitialize = [] { LevelsConfigDownloader::Instance()->Initialize(); };
    d.bonusLevelManagerInitialize = [] { BonusLevelManager::Instance()->Initialize(); };
    d.registerEvent = [](const std::string& name, float initialSeconds, float periodSeconds) {
        Zorv::ZorvEventManager::Instance()->RegisterEvent(name, initialSeconds, periodSeconds);
    };
    d.unbiasedNow = [] { return ZorvUnbiasedTime::Now(); };
    return d;
}
