/*
 * Simulates an ad network with a queue of timed events. Load, MakeReady and Show only change the
 * per-kind state and queue events through At; Poll takes out those that are due and Deliver
 * applies each to the state, the trace and the listener. Both kinds share the one queue, the
 * failure script and the show script.
 */
#include "platform/ads/SandboxAds.h"

#include "platform/PollWork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform {

SandboxAds SandboxAds::ForPlayers() {
    SandboxAds ads;
    ads.loadSeconds = 1.0f;
    ads.watchSeconds = 3.0f;
    return ads;
}

double SandboxAds::Now() { return engine::Time::unscaledTimeAsDouble(); }

void SandboxAds::At(double due, AdKind kind, Pending::What what, std::string text) {
    pending_.push_back(Pending{due, kind, what, std::move(text)});
    // Noted after the push, so a poller that checks PollIdle on waking finds the queue filled.
    PollWork::Note();
}

void SandboxAds::Load(AdKind kind) {
    trace.push_back(std::string("load ") + AdKindName(kind));
    KindState& state = State(kind);
    // A repeated load is traced but gets no answer of its own.
    if (state.loading || state.ready) return;
    state.loading = true;
    // Scripted failures are used up first, one per accepted load; "no fill" serves only when
    // loadsFail is set and the script is empty.
    if (!loadFailures_.empty() || loadsFail) {
        std::string error = loadFailures_.empty() ? "no fill" : loadFailures_.front();
        if (!loadFailures_.empty()) loadFailures_.pop_front();
        At(Now() + loadSeconds, kind, Pending::What::LoadFailed, std::move(error));
    } else {
        At(Now() + loadSeconds, kind, Pending::What::Loaded);
    }
}

void SandboxAds::MakeReady(AdKind kind) {
    trace.push_back(std::string("ready ") + AdKindName(kind));
    State(kind).loading = true;
    At(Now(), kind, Pending::What::Loaded);
    // Ready at once, not only at the next Poll: a test may show it straight away.
    State(kind).ready = true;
}

bool SandboxAds::Show(AdKind kind, const std::string& placement) {
    trace.push_back(std::string("show ") + AdKindName(kind) + " " + placement);
    KindState& state = State(kind);
    if (!state.ready) return false;
    // Cleared at once, so a second show before another load returns false and uses up no scripted
    // outcome.
    state.ready = false;
    ShowOutcome outcome = defaultOutcome;
    if (!shows_.empty()) {
        outcome = shows_.front();
        shows_.pop_front();
    }
    const double now = Now();
    const double end = now + watchSeconds;
    if (outcome == ShowOutcome::FailedToShow) {
        At(now, kind, Pending::What::FailedToShow, "sandbox: the ad failed to show");
        // Still true: the show was accepted, and its failure reaches the listener at a later Poll.
        return true;
    }
    At(now, kind, Pending::What::Opened);
    At(now, kind, Pending::What::Revenue);
    const bool reward = kind == AdKind::Rewarded && outcome == ShowOutcome::Watched;
    // Events with the same due time are delivered in queue order, so the side of Closed on which
    // this is queued decides which the listener hears first. With now 10 and watchSeconds 3, both
    // fall due at 13.
    if (reward && !rewardAfterClose) At(end, kind, Pending::What::Rewarded);
    At(end, kind, Pending::What::Closed);
    if (reward && rewardAfterClose) At(end, kind, Pending::What::Rewarded);
    return true;
}

void SandboxAds::Poll() {
    if (pending_.empty()) return;
    const double now = Now();
    // Due events in the order they were queued; those queued while delivering wait for the next Poll.
    std::vector<Pending> due;
    // Events not yet due move to the front. At now 5, dues 6, 5, 4 split into 6 kept and 5, 4
    // delivered, in queue order rather than by due time.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due > now; });
    due.assign(split, pending_.end());
    // Removed before delivery, because a listener may call Load or Show, which push onto pending_.
    pending_.erase(split, pending_.end());
    for (const Pending& event : due) Deliver(event);
}

void SandboxAds::Deliver(const Pending& event) {
    KindState& state = State(event.kind);
    const char* kind = AdKindName(event.kind);
    switch (event.what) {
    case Pending::What::Loaded:
        state.loading = false;
        state.ready = true;
        state.error.clear();
        trace.push_back(std::string("loaded ") + kind);
        if (listener_) listener_->OnAdLoaded(event.kind);
        break;
    case Pending::What::LoadFailed:
        // Cleared before the listener is called, so a retry from OnAdFailedToLoad is not turned
        // away by Load as already loading.
        state.loading = false;
        state.error = event.text;
        trace.push_back(std::string("load failed ") + kind);
        if (listener_) listener_->OnAdFailedToLoad(event.kind, event.text);
        break;
    case Pending::What::Opened:
        trace.push_back(std::string("opened ") + kind);
        if (listener_) listener_->OnAdOpened(event.kind, networkNumber);
        break;
    case Pending::What::Rewarded:
        trace.push_back("rewarded");
        if (listener_) listener_->OnRewarded(rewardItem, rewardCount);
        break;
    case Pending::What::Closed:
        trace.push_back(std::string("closed ") + kind);
        if (listener_) listener_->OnAdClosed(event.kind, network);
        break;
    case Pending::What::FailedToShow:
        trace.push_back(std::string("failed to show ") + kind);
        if (listener_) listener_->OnAdFailedToShow(event.kind, network, event.text);
        break;
    case Pending::What::Revenue:
        trace.push_back(std::string("revenue ") + kind);
        if (listener_) listener_->OnAdRevenuePaid(event.kind, network, revenue, precision);
        break;
    }
}

}  // namespace platform
