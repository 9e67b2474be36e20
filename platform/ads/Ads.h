#pragma once
// platform::Ads: an ad network as the game's advertisement manager sees it: whether an interstitial or a rewarded
// video is ready, asks to load and to show one, and the network's answers, which reach the listener later, on the
// main loop (Poll): loaded or failed to load, opened, the reward earned, closed, failed to show, revenue paid.
//
// One network is current for the process: DesktopAds by default (no ad network is attached to this game: nothing is
// ever ready and nothing shows), SandboxAds when the game is started with --ads sandbox or a test installs one.
// Main thread only.
#include <memory>
#include <string>

namespace platform {

enum class AdKind { Interstitial, Rewarded };

const char* AdKindName(AdKind kind);

/// What the network reports. Every call comes from Poll, on the main thread.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void OnAdLoaded(AdKind kind) = 0;
    virtual void OnAdFailedToLoad(AdKind kind, const std::string& error) = 0;
    /// `network` is the served network's number in the game's network table (0 none).
    virtual void OnAdOpened(AdKind kind, int network) = 0;
    /// A rewarded video earned its reward; comes before or after its close, as real networks do.
    virtual void OnRewarded(const std::string& itemId, int count) = 0;
    virtual void OnAdClosed(AdKind kind, const std::string& network) = 0;
    virtual void OnAdFailedToShow(AdKind kind, const std::string& network, const std::string& error) = 0;
    virtual void OnAdRevenuePaid(AdKind kind, const std::string& network, double revenue,
                                 const std::string& precision) = 0;
};

class Ads {
public:
    virtual ~Ads() = default;
    /// "desktop" or "sandbox".
    virtual const char* Name() const = 0;
    /// The answers go to `listener` (null: dropped). It must outlive its use, or be replaced by null first.
    virtual void SetListener(AdsListener* listener) = 0;
    /// An ad of `kind` can be shown now.
    virtual bool IsReady(AdKind kind) const = 0;
    /// A load of `kind` is under way.
    virtual bool IsLoading(AdKind kind) const = 0;
    /// The last loading error of `kind`; empty when none.
    virtual std::string LoadingError(AdKind kind) const = 0;
    /// Asks for an ad of `kind` to be loaded; the answer comes through the listener.
    virtual void Load(AdKind kind) = 0;
    /// Shows the ready ad of `kind` for `placement`; false (and nothing reported) when none is ready.
    virtual bool Show(AdKind kind, const std::string& placement) = 0;
    /// Delivers the answers that are due; called once per frame.
    virtual void Poll() = 0;
    /// Poll would deliver nothing until a call queues an answer (and tells PollWork so): its poller may sleep.
    virtual bool PollIdle() const { return false; }

    /// The network of this process (a DesktopAds until something else is installed or selected).
    static Ads& Current();
    /// Installs `ads` as current; null goes back to the selected form.
    static void SetCurrent(std::shared_ptr<Ads> ads);
    /// The network an --ads flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
