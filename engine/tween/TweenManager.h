#pragma once
// Our tween engine: values animated from a start to an end over time, bezier paths and delayed calls.
// Each tween has an integer id and an owner key (the object it belongs to) so that it can be cancelled alone
// or with everything of its owner; a cancelled tween never runs its completion. The manager is advanced once
// per frame with the scaled and the unscaled frame time; each tween runs on one of them.
//
// Timing rules:
//  - During a start delay the tween does nothing: its update callback is not called, so the start value is
//    not applied by the tween (callers place the object themselves).
//  - A tween with duration <= 0 completes on the next Update (after its delay), calling its update callback
//    once with the end value and then its completion.
//  - Tweens started during an Update begin on the next one.
//  - At the end the update callback receives exactly the end value (or path end), whatever the easing.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/gfx/GfxMath.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Easing.h"

namespace engine {

using TweenId = int;
/// Identifies the object tweens belong to (usually its address). Only compared, never dereferenced.
using TweenOwner = const void*;

enum class TweenLoop { None, Restart, PingPong };

class TweenManager;

/// Settings chained onto a tween just started; holds only the id, so it is safe to keep.
/// Calls on a tween that has ended or been cancelled do nothing.
class TweenHandle {
public:
    TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    /// Seconds before the tween starts.
    TweenHandle& Delay(float seconds);
    TweenHandle& Ease(engine::Ease ease);
    /// How far back curves swing past their ends (default 1).
    TweenHandle& Overshoot(float overshoot);
    /// Run on unscaled (real) time, unaffected by the time scale.
    TweenHandle& Unscaled(bool unscaled = true);
    /// The update callback, taking the tween's value type (float, Vec2, Vec3 for values and paths, Color).
    /// A callback that cannot take it is refused (logged).
    template <typename Fn>
    TweenHandle& OnUpdate(Fn fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    /// Play `legs` legs (each one duration long; -1 = forever); PingPong runs every second leg backwards.
    TweenHandle& Loop(TweenLoop mode, int legs = -1);
    /// The tween also ends, silently, as soon as `alive` answers false (an object that has been destroyed).
    TweenHandle& While(std::function<bool()> alive);

    TweenId Id() const { return id_; }
    operator TweenId() const { return id_; }

private:
    enum class ValueKind { None, Float, Vec2, Vec3, Color };
    ValueKind KindOfValue() const;
    TweenHandle& SetUpdate(std::function<void(float)> fn);
    TweenHandle& SetUpdate(std::function<void(Vec2)> fn);
    TweenHandle& SetUpdate(std::function<void(Vec3)> fn);
    TweenHandle& SetUpdate(std::function<void(Color)> fn);
    TweenHandle& RefuseUpdate();

    TweenManager* manager_;
    TweenId id_;
};

// The tween's own value type picks the callback's type, so a lambda that could take several (a Vec3 one also
// takes a Vec2) is never ambiguous.
template <typename Fn>
TweenHandle& TweenHandle::OnUpdate(Fn fn) {
    switch (KindOfValue()) {
        case ValueKind::Float:
            if constexpr (std::is_invocable_v<Fn&, float>) return SetUpdate(std::function<void(float)>(std::move(fn)));
            break;
        case ValueKind::Vec2:
            if constexpr (std::is_invocable_v<Fn&, Vec2>) return SetUpdate(std::function<void(Vec2)>(std::move(fn)));
            break;
        case ValueKind::Vec3:
            if constexpr (std::is_invocable_v<Fn&, Vec3>) return SetUpdate(std::function<void(Vec3)>(std::move(fn)));
            break;
        case ValueKind::Color:
            if constexpr (std::is_invocable_v<Fn&, Color>) return SetUpdate(std::function<void(Color)>(std::move(fn)));
            break;
        case ValueKind::None:
            return *this;
    }
    return RefuseUpdate();
}

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// A float (Vec2, Vec3, colour) from `from` to `to` over `duration` seconds, each value handed to `onUpdate`.
    TweenHandle Value(TweenOwner owner, float from, float to, float duration, std::function<void(float)> onUpdate);
    TweenHandle Value(TweenOwner owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate);
    TweenHandle Value(TweenOwner owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onUpdate);
    TweenHandle Value(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color)> onUpdate);
    /// A point along `path` over `duration` seconds.
    TweenHandle Bezier(TweenOwner owner, const BezierPath& path, float duration, std::function<void(Vec3)> onUpdate);
    /// `fn` once, `seconds` from now (a one-shot timer).
    TweenHandle DelayedCall(TweenOwner owner, float seconds, std::function<void()> fn);

    /// Stops one tween without its completion. False when it was not running.
    bool Cancel(TweenId id);
    /// Stops every tween and delayed call of `owner` without their completions; returns how many.
    int CancelAll(TweenOwner owner);
    /// Stops everything (scene teardown).
    void Clear();
    bool IsRunning(TweenId id) const;
    /// Running tweens (delayed ones included) of `owner`.
    int CountOf(TweenOwner owner) const;
    size_t Count() const { return byId_.size(); }

    /// Advances every tween by the frame time it runs on and calls its callbacks.
    void Update(float scaledDelta, float unscaledDelta);

private:
    friend class TweenHandle;
    struct State;
    State* Find(TweenId id);
    TweenHandle Start(std::unique_ptr<State> state);
    void Remove(State& state);
    void Compact();

    std::vector<std::unique_ptr<State>> tweens_;
    std::unordered_map<TweenId, State*> byId_;
    TweenId nextId_ = 1;
    size_t removed_ = 0;  // tweens ended since the last Compact
    bool updating_ = false;
};

}  // namespace engine
