#pragma once
// The launch's links to managers that live outside the launch's own reach: the network clock, reachability and the
// named timers, the text runtime, level data and progress, the unlock and theme tables, the loading overlay and the
// home screen. The Loader calls them only through this table, so its batches and their order stay complete and
// testable whatever is linked. Every slot holds the real call of its manager. Slots that bring a manager into being
// answer its object, or null.
//
// Tests replace slots to watch the launch and call Reset() afterwards. Main thread only.
#include <functional>
#include <string>

#include "ZorvLib/Core/DateTime.h"

namespace engine {
class GameObject;
}

class LoaderBatches {
public:
    using Step = std::function<void()>;
    using Bring = std::function<engine::GameObject*()>;

    // ---- creation step --------------------------------------------------------------------------------------
    /// ZorvEventManager.Initialize: the named timers.
    Step eventManagerInitialize;
    /// ZorvUILib.GetMyLerpResolution(forced refresh): recomputes the cached screen-shape value.
    Step lerpResolutionRefresh;

    // ---- first frame ----------------------------------------------------------------------------------------
    /// GlobalData.LoadLevelData(forceRefresh): level configuration and score rules.
    std::function<void(bool forceRefresh)> loadLevelData;

    // ---- loading overlay and home screen --------------------------------------------------------------------
    /// ZorvLoading.Show(showLayover).
    std::function<void(bool showLayover)> loadingShow;
    /// ZorvLoading.Hide.
    Step loadingHide;
    /// The object of the home screen component (HomeCanvas) in the loaded scenes, inactive ones included; null
    /// when there is none.
    Bring findHomeScreen;

    // ---- batch a ----------------------------------------------------------------------------------------------
    Bring reachability;      ///< ZorvReachability.Instance
    Bring levelPlayerPrefs;  ///< LevelPlayerPrefs.Instance
    Bring unbiasedTime;      ///< ZorvUnbiasedTime.Instance
    Bring textStrings;       ///< TextStrings.Instance (chooses the language)

    // ---- batches b, c, f, g, h, i -----------------------------------------------------------------------------
    Step webCacherInitialize;               ///< WebCacher.Initialize (b)
    Step downloadImageInitialize;           ///< DownloadImage.Initialize (c)
    Step unlockManagerInitialize;           ///< UnlockManager.Initialize (f)
    Step bubbleThemeManagerInitialize;      ///< BubbleThemeManager.Initialize (g)
    Step levelsConfigDownloaderInitialize;  ///< LevelsConfigDownloader.Initialize (h)
    Step bonusLevelManagerInitialize;       ///< BonusLevelManager.Initialize (i)

    // ---- services the stand-in managers lean on ---------------------------------------------------------------
    /// ZorvEventManager.RegisterEvent(name, seconds to the first hit, period in seconds); an existing timer stays.
    std::function<void(const std::string& name, float initialSeconds, float periodSeconds)> registerEvent;
    /// ZorvUnbiasedTime.Now: the network-corrected local time. Unlinked, the device's local time.
    std::function<Zorv::DateTime()> unbiasedNow;

    /// The table the Loader reads.
    static LoaderBatches& Links();
    /// Every slot as its stand-in.
    static LoaderBatches Defaults();
    /// Links() back to Defaults().
    static void Reset();
};
