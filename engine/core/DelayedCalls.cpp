/*
 * Keeps callbacks in one static list and fires each when its clock reaches the due time fixed in
 * Add. Cancelling or running a call only marks its entry dead; Run sweeps dead entries at its end,
 * so indices hold while callbacks add or cancel calls. Every method works on the state behind S(),
 * without locking.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Slack for rounding in the clock sums: with due 1.0, a clock at 0.99999995 already counts as
// reached instead of waiting another frame.
constexpr double TIME_EPSILON = 1e-7;

struct Call {
    int id;
    OwnerKey owner;
    double due;
    bool unscaled;
    bool live;
    std::function<void()> fn;
};

struct CallsState {
    std::vector<Call> calls;  // ascending id
    int nextId = 0;
    bool running = false;
};

CallsState& S() {
    static CallsState state;
    return state;
}

// Binary search works because Add appends growing ids and the sweep keeps their order. The pointer
// holds only until the list next grows or is swept.
Call* FindCall(int id) {
    auto& calls = S().calls;
    auto it = std::lower_bound(calls.begin(), calls.end(), id, [](const Call& c, int v) { return c.id < v; });
    return (it != calls.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace

int DelayedCalls::Add(OwnerKey owner, float seconds, std::function<void()> fn, bool unscaled) {
    const int id = ++S().nextId;
    const double now = unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // Zero, negative and NaN delays all fail the comparison and become 0.
    const double delay = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    // Braces evaluate left to right, so `live` tests fn before the move empties it. An empty fn is
    // stored dead but still gets an id.
    S().calls.push_back(Call{id, std::move(owner), now + delay, unscaled, static_cast<bool>(fn), std::move(fn)});
    return id;
}

bool DelayedCalls::Cancel(int id) {
    Call* call = FindCall(id);
    if (call == nullptr || !call->live) return false;
    call->live = false;
    call->fn = nullptr;
    return true;
}

int DelayedCalls::CancelAll(const OwnerKey& owner) {
    int n = 0;
    for (auto& call : S().calls) {
        if (call.live && call.owner.key() == owner.key()) {
            call.live = false;
            call.fn = nullptr;
            ++n;
        }
    }
    return n;
}

bool DelayedCalls::IsPending(int id) {
    const Call* call = FindCall(id);
    return call != nullptr && call->live && call->owner.alive();
}

int DelayedCalls::Count() {
    int n = 0;
    for (const auto& call : S().calls) n += call.live ? 1 : 0;
    return n;
}

void DelayedCalls::Run() {
    if (S().running) return;  // a call that drives the loop itself must not re-enter
    S().running = true;
    const double scaled = Time::timeAsDouble();
    const double real = Time::unscaledTimeAsDouble();
    const size_t count = S().calls.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = S().calls[i];
        if (!call.live) continue;
        if (!call.owner.alive()) {
            call.live = false;
            call.fn = nullptr;
            continue;
        }
        if ((call.unscaled ? real : scaled) + TIME_EPSILON < call.due) continue;
        // Marked dead before it runs, so cancelling its own id from inside returns false.
        call.live = false;
        // Moved out first: the call may add calls, which can move the vector under a reference.
        std::function<void()> fn = std::move(call.fn);
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Delayed call failed: ") + e.what());
        } catch (...) {
            Log::Error("Delayed call failed with an unknown exception");
        }
    }
    std::erase_if(S().calls, [](const Call& c) { return !c.live; });
    S().running = false;
}

void DelayedCalls::Clear() {
    // nextId keeps counting, so earlier ids are not handed out again.
    S().calls.clear();
}

}  // namespace engine
