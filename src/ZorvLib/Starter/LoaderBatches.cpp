#include "ZorvLib/Starter/LoaderBatches.h"

#include <string_view>

#include "Scenes/LoadingScreen.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

namespace {

void NotLinked(std::string_view what) { ZorvLog::Info(std::string(what) + " not linked yet"); }

LoaderBatches::Step NotLinkedStep(const char* what) {
    return [what] { NotLinked(what); };
}

LoaderBatches::Bring NotLinkedBring(const char* what) {
    return [what]() -> engine::GameObject* {
        NotLinked(what);
        return nullptr;
    };
}

// Until the loading overlay is linked, the plain loading screen of the boot scene stands in for it.
LoadingScreen* PlainLoadingScreen() { return engine::FindObjectOfType<LoadingScreen>(true); }

}  // namespace

LoaderBatches& LoaderBatches::Links() {
    static LoaderBatches links = Defaults();
    return links;
}

void LoaderBatches::Reset() { Links() = Defaults(); }

LoaderBatches LoaderBatches::Defaults() {
    LoaderBatches d;
    d.eventManagerInitialize = NotLinkedStep("ZorvEventManager.Initialize");
    d.lerpResolutionRefresh = NotLinkedStep("ZorvUILib.GetMyLerpResolution");
    d.loadLevelData = [](bool) { NotLinked("GlobalData.LoadLevelData"); };
    d.loadingShow = [](bool) {
        NotLinked("ZorvLoading.Show");
        if (LoadingScreen* screen = PlainLoadingScreen()) screen->gameObject()->SetActive(true);
    };
    d.loadingHide = [] {
        NotLinked("ZorvLoading.Hide");
        if (LoadingScreen* screen = PlainLoadingScreen()) screen->gameObject()->SetActive(false);
    };
    d.findHomeScreen = NotLinkedBring("HomeCanvas");
    d.reachability = NotLinkedBring("ZorvReachability.Instance");
    d.levelPlayerPrefs = NotLinkedBring("LevelPlayerPrefs.Instance");
    d.unbiasedTime = NotLinkedBring("ZorvUnbiasedTime.Instance");
    d.textStrings = NotLinkedBring("TextStrings.Instance");
    d.webCacherInitialize = NotLinkedStep("WebCacher.Initialize");
    d.downloadImageInitialize = NotLinkedStep("DownloadImage.Initialize");
    d.unlockManagerInitialize = NotLinkedStep("UnlockManager.Initialize");
    d.bubbleThemeManagerInitialize = NotLinkedStep("BubbleThemeManager.Initialize");
    d.levelsConfigDownloaderInitialize = NotLinkedStep("LevelsConfigDownloader.Initialize");
    d.bonusLevelManagerInitialize = NotLinkedStep("BonusLevelManager.Initialize");
    d.registerEvent = [](const std::string& name, float, float) {
        NotLinked("ZorvEventManager.RegisterEvent(" + name + ")");
    };
    d.unbiasedNow = [] {
        // Read often: say it once.
        static bool told = false;
        if (!told) {
            told = true;
            NotLinked("ZorvUnbiasedTime.Now");
        }
        return Zorv::DateTime::Now();
    };
    return d;
}
