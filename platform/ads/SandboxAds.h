#pragma once
// The sandbox form: a scriptable ad network with a real network's life cycle. Loads answer after `loadSeconds` of
// real time, loaded or failed as the script says; a shown ad opens at the next Poll and, `watchSeconds` later,
// closes with its reward, closes early without it, or fails to show, as the next show outcome says; every shown ad
// pays `revenue`. Every call is traced in order, so a test says what happens next and reads what was asked.
// `--ads sandbox` gives a person the same network with ads that load in a second and are watched for three.
#include <deque>
#include <string>
#include <vector>

#include "platform/ads/Ads.h"

namespace platform {

class SandboxAds : public Ads {
public:
    enum class ShowOutcome { Watched, ClosedEarly, FailedToShow };

    /// What a person gets from --ads sandbox: every load succeeds after 1 s, videos are watched for 3 s.
    static SandboxAds ForPlayers();

    const char* Name() const override { return "sandbox"; }
    void SetListener(AdsListener* listener) override { listener_ = listener; }
    bool IsReady(AdKind kind) const override { return State(kind).ready; }
    bool IsLoading(AdKind kind) const override { return State(kind).loading; }
    std::string LoadingError(AdKind kind) const override { return State(kind).error; }
    void Load(AdKind kind) override;
    bool Show(AdKind kind, const std::string& placement) override;
    void Poll() override;
    bool PollIdle() const override { return pending_.empty(); }

    /// Makes an ad of `kind` ready at once, as if a load had answered (the listener hears OnAdLoaded at Poll).
    void MakeReady(AdKind kind);
    /// The outcome of the next show; after the script runs out every show is `defaultOutcome`.
    void QueueShow(ShowOutcome outcome) { shows_.push_back(outcome); }
    /// The next load fails with `error` (after the script runs out loads succeed unless `loadsFail`).
    void QueueLoadFailure(const std::string& error) { loadFailures_.push_back(error); }

    float loadSeconds = 0.0f;
    float watchSeconds = 0.0f;
    bool loadsFail = false;
    ShowOutcome defaultOutcome = ShowOutcome::Watched;
    /// The reward notice comes after the close instead of before it (some networks do so).
    bool rewardAfterClose = false;
    std::string network = "Sandbox";
    /// The network's number in the game's table (9: unknown).
    int networkNumber = 9;
    double revenue = 0.01;
    std::string precision = "estimated";
    std::string rewardItem = "reward";
    int rewardCount = 1;
    /// Every call in order: "load rewarded", "show rewarded Continue", "opened rewarded", ...
    std::vector<std::string> trace;

private:
    struct KindState {
        bool ready = false;
        bool loading = false;
        std::string error;
    };
    struct Pending {
        double due = 0.0;
        AdKind kind = AdKind::Rewarded;
        enum class What { Loaded, LoadFailed, Opened, Rewarded, Closed, FailedToShow, Revenue } what = What::Loaded;
        std::string text;
    };

    KindState& State(AdKind kind) { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    const KindState& State(AdKind kind) const { return kind == AdKind::Interstitial ? interstitial_ : rewarded_; }
    void At(double due, AdKind kind, Pending::What what, std::string text = {});
    void Deliver(const Pending& event);
    static double Now();

    AdsListener* listener_ = nullptr;
    KindState interstitial_;
    KindState rewarded_;
    std::deque<ShowOutcome> shows_;
    std::deque<std::string> loadFailures_;
    std::vector<Pending> pending_;
};

}  // namespace platform
