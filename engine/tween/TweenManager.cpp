/*
 * Advances values over time and hands them to callbacks once per frame. The starting methods fill
 * a State and pass it to Start, which gives it an id, stores it in a vector that owns it and
 * enters it in a map by id; handles change its settings through that map. Update walks the vector,
 * works out leg, progress and eased value, and calls back into game code. Since those callbacks
 * may start or cancel tweens, ending one marks it and drops it from the map, and Compact frees it
 * once the walk is over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

enum class TweenKind { Float, Vec2, Vec3, Color, Bezier, Call };

struct alignas(64) TweenManager::State {
    // What every frame reads of a tween still waiting out its delay comes first, on one cache line.
    TweenId id = 0;
    // Set once the tween has ended or been cancelled. The state is then out of the map but stays
    // in the vector until Compact, so each walk over the vector must test this.
    bool removed = false;
    bool unscaled = false;
    TweenKind kind = TweenKind::Float;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // since the tween was started, delay included
    std::function<bool()> alive;
    TweenOwner owner = nullptr;
    engine::Ease ease = engine::Ease::Linear;
    float overshoot = Easing::kDefaultOvershoot;
    TweenLoop loop = TweenLoop::None;
    // Number of legs to play; a negative count never finishes, and Loop turns 0 into 1.
    int legs = 1;
    Color from{0, 0, 0, 0};  // float, Vec2, Vec3 and colour values packed into four channels
    Color to{0, 0, 0, 0};
    BezierPath path;
    std::function<void(float)> onFloat;
    std::function<void(Vec2)> onVec2;
    std::function<void(Vec3)> onVec3;
    std::function<void(Color)> onColor;
    std::function<void()> onComplete;
};

namespace {

// Callbacks belong to game code; a throwing one ends its tween instead of unwinding the frame loop.
template <typename Fn, typename... Args>
bool SafeCall(const Fn& fn, TweenId id, Args&&... args) {
    // An empty callback counts as success, so a tween without an update function still runs to its
    // completion.
    if (!fn) return true;
    try {
        fn(std::forward<Args>(args)...);
        return true;
    } catch (const std::exception& e) {
        Log::Error("Tween " + std::to_string(id) + " callback failed: " + e.what());
    } catch (...) {
        Log::Error("Tween " + std::to_string(id) + " callback failed");
    }
    return false;
}

}  // namespace

// ---- TweenHandle ----

TweenHandle& TweenHandle::Delay(float seconds) {
    // This is the same field DelayedCall fills with its seconds, so on a delayed call it replaces
    // the waiting time instead of adding to it.
    if (auto* s = manager_->Find(id_)) s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::Ease(engine::Ease ease) {
    if (auto* s = manager_->Find(id_)) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::Overshoot(float overshoot) {
    if (auto* s = manager_->Find(id_)) s->overshoot = std::isfinite(overshoot) ? overshoot : Easing::kDefaultOvershoot;
    return *this;
}

TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    if (auto* s = manager_->Find(id_)) s->unscaled = unscaled;
    return *this;
}

TweenHandle::ValueKind TweenHandle::KindOfValue() const {
    const auto* s = manager_->Find(id_);
    if (!s) return ValueKind::None;
    switch (s->kind) {
        case TweenKind::Float: return ValueKind::Float;
        case TweenKind::Vec2: return ValueKind::Vec2;
        case TweenKind::Vec3:
        // A path hands out points, so its callback takes a Vec3 like that of a Vec3 value.
        case TweenKind::Bezier: return ValueKind::Vec3;
        case TweenKind::Color: return ValueKind::Color;
        // A delayed call has no value: OnUpdate then gets None and returns without logging, just
        // as for a tween that has ended.
        case TweenKind::Call: break;
    }
    return ValueKind::None;
}

TweenHandle& TweenHandle::SetUpdate(std::function<void(float)> fn) {
    if (auto* s = manager_->Find(id_)) s->onFloat = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(std::function<void(Vec2)> fn) {
    if (auto* s = manager_->Find(id_)) s->onVec2 = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(std::function<void(Vec3)> fn) {
    if (auto* s = manager_->Find(id_)) s->onVec3 = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(std::function<void(Color)> fn) {
    if (auto* s = manager_->Find(id_)) s->onColor = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::RefuseUpdate() {
    Log::Error("Tween " + std::to_string(id_) + ": the update callback does not take the tween's value type");
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* s = manager_->Find(id_)) s->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::Loop(TweenLoop mode, int legs) {
    if (auto* s = manager_->Find(id_)) {
        s->loop = mode;
        // Without a loop mode there is exactly one leg, whatever count was passed.
        s->legs = mode == TweenLoop::None ? 1 : (legs == 0 ? 1 : legs);
    }
    return *this;
}

TweenHandle& TweenHandle::While(std::function<bool()> alive) {
    if (auto* s = manager_->Find(id_)) s->alive = std::move(alive);
    return *this;
}

// ---- TweenManager ----

TweenManager::TweenManager() = default;
// Defined here, where State is complete, because destroying the owning pointers needs the full
// type.
TweenManager::~TweenManager() = default;

TweenManager::State* TweenManager::Find(TweenId id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

TweenHandle TweenManager::Start(std::unique_ptr<State> state) {
    // Ids are never reused while a tween with that id could still be held by a caller.
    do {
        // Ids run from 1 to 0x7FFFFFFF and then start over, skipping those still in the map, so 0
        // is never given out. An old handle can match a new tween once its id comes round again.
        state->id = nextId_;
        nextId_ = nextId_ == 0x7FFFFFFF ? 1 : nextId_ + 1;
    } while (byId_.count(state->id) != 0);
    if (!std::isfinite(state->duration)) state->duration = 0.0f;
    const TweenId id = state->id;
    // The raw pointer stays good while the vector grows, since each State is a separate heap
    // object. Remove must erase this entry before Compact frees the state.
    byId_[id] = state.get();
    tweens_.push_back(std::move(state));
    return TweenHandle(this, id);
}

TweenHandle TweenManager::Value(TweenOwner owner, float from, float to, float duration,
                                std::function<void(float)> onUpdate) {
    auto s = std::make_unique<State>();
    s->owner = owner;
    s->kind = TweenKind::Float;
    s->duration = duration;
    s->from = {from, 0, 0, 0};
    s->to = {to, 0, 0, 0};
    s->onFloat = std::move(onUpdate);
    return Start(std::move(s));
}

TweenHandle TweenManager::Value(TweenOwner owner, Vec2 from, Vec2 to, float duration,
                                std::function<void(Vec2)> onUpdate) {
    auto s = std::make_unique<State>();
    s->owner = owner;
    s->kind = TweenKind::Vec2;
    s->duration = duration;
    s->from = {from.x, from.y, 0, 0};
    s->to = {to.x, to.y, 0, 0};
    s->onVec2 = std::move(onUpdate);
    return Start(std::move(s));
}

TweenHandle TweenManager::Value(TweenOwner owner, Vec3 from, Vec3 to, float duration,
                                std::function<void(Vec3)> onUpdate) {
    auto s = std::make_unique<State>();
    s->owner = owner;
    s->kind = TweenKind::Vec3;
    s->duration = duration;
    s->from = {from.x, from.y, from.z, 0};
    s->to = {to.x, to.y, to.z, 0};
    s->onVec3 = std::move(onUpdate);
    return Start(std::move(s));
}

TweenHandle TweenManager::Value(TweenOwner owner, Color from, Color to, float duration,
                                std::function<void(Color)> onUpdate) {
    auto s = std::make_unique<State>();
    s->owner = owner;
    s->kind = TweenKind::Color;
    s->duration = duration;
    s->from = from;
    s->to = to;
    s->onColor = std::move(onUpdate);
    return Start(std::move(s));
}

TweenHandle TweenManager::Bezier(TweenOwner owner, const BezierPath& path, float duration,
                                 std::function<void(Vec3)> onUpdate) {
    auto s = std::make_unique<State>();
    s->owner = owner;
    s->kind = TweenKind::Bezier;
    s->duration = duration;
    s->path = path;
    s->onVec3 = std::move(onUpdate);
    return Start(std::move(s));
}

TweenHandle TweenManager::DelayedCall(TweenOwner owner, float seconds, std::function<void()> fn) {
    auto s = std::make_unique<State>();
    s->owner = owner;
    s->kind = TweenKind::Call;
    // The wait is stored as the delay and the function as the completion. Update finishes this
    // kind as soon as the delay is over, so duration, easing and loop settings play no part.
    s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    s->onComplete = std::move(fn);
    return Start(std::move(s));
}

void TweenManager::Remove(State& state) {
    // Makes a second removal harmless: the removed count stays right, and an id that has since
    // been given to another tween is not erased from the map.
    if (state.removed) return;
    state.removed = true;
    ++removed_;
    byId_.erase(state.id);
}

bool TweenManager::Cancel(TweenId id) {
    State* s = Find(id);
    if (!s) return false;
    Remove(*s);
    // During an Update the state may be the very one whose callback is running, so freeing it has
    // to wait for the end of the walk.
    if (!updating_) Compact();
    return true;
}

int TweenManager::CancelAll(TweenOwner owner) {
    int count = 0;
    for (auto& s : tweens_) {
        if (!s->removed && s->owner == owner) {
            Remove(*s);
            ++count;
        }
    }
    // Compacting only after the loop matters, as erasing inside it would invalidate the iteration.
    if (!updating_) Compact();
    return count;
}

void TweenManager::Clear() {
    for (auto& s : tweens_) Remove(*s);
    if (!updating_) Compact();
}

bool TweenManager::IsRunning(TweenId id) const { return byId_.count(id) != 0; }

int TweenManager::CountOf(TweenOwner owner) const {
    int count = 0;
    for (const auto& s : tweens_) {
        if (!s->removed && s->owner == owner) ++count;
    }
    return count;
}

void TweenManager::Compact() {
    // Most frames end no tween: the walk over every tween's state is then saved.
    if (removed_ == 0) return;
    removed_ = 0;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->removed; }),
                  tweens_.end());
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A nested pass would advance tweens twice in a frame and, on finishing, compact the vector
    // under the outer loop.
    if (updating_) return;  // a callback asked for a nested update
    updating_ = true;
    const float scaled = std::isfinite(scaledDelta) ? std::max(0.0f, scaledDelta) : 0.0f;
    const float unscaled = std::isfinite(unscaledDelta) ? std::max(0.0f, unscaledDelta) : 0.0f;
    const size_t count = tweens_.size();  // tweens started by callbacks wait for the next Update
    for (size_t i = 0; i < count; ++i) {
        // Holding a reference across callbacks works because a started tween may move the vector's
        // pointers but not the states, and nothing is erased before the loop ends.
        State& s = *tweens_[i];
        if (s.removed) continue;
        if (s.alive) {
            bool alive = false;
            // The test runs during the delay too, so a tween whose object is gone ends before its
            // first value. A test that throws counts as false. The lambda is wrapped in a
            // std::function because SafeCall checks its argument for emptiness.
            if (!SafeCall(std::function<void()>([&] { alive = s.alive(); }), s.id) || !alive) {
                Remove(s);
                continue;
            }
        }
        s.elapsed += s.unscaled ? unscaled : scaled;
        // On reaching the delay exactly, the tween goes on with progress 0, so the first value is
        // the start value. Time beyond the delay is not lost: a delay of 0.5 and a first frame of
        // 0.6 begin 0.1 into the leg.
        if (s.elapsed < s.delay) continue;

        bool finished = false;
        float progress = 1.0f;  // along the current leg, before easing
        bool backwards = false;
        if (s.kind == TweenKind::Call || s.duration <= 0.0f) {
            finished = true;
        } else {
            // With a delay of 1, a duration of 2 and 4.5 elapsed, local is 3.5, leg is 1 and
            // progress is 0.75.
            const double local = static_cast<double>(s.elapsed) - s.delay;
            double leg = std::floor(local / s.duration);
            if (s.legs > 0 && leg >= s.legs) {
                finished = true;
                // Stepping back to the last leg played gives the right direction for the end
                // value. Two ping-pong legs end on leg 1, which runs backwards, so the tween
                // finishes on its start value; three end on leg 2 and finish on its end value.
                leg = s.legs - 1;
                progress = 1.0f;
            } else {
                progress = static_cast<float>((local - leg * s.duration) / s.duration);
            }
            backwards = s.loop == TweenLoop::PingPong && static_cast<long long>(leg) % 2 == 1;
        }

        if (s.kind != TweenKind::Call) {
            // The last frame lands exactly on the end value, whatever the curve does near 1.
            float eased = finished ? 1.0f : Easing::Evaluate(s.ease, progress, s.overshoot);
            // A backward leg retraces the forward curve: progress 0.75 is eased as 0.25.
            if (backwards) eased = finished ? 0.0f : Easing::Evaluate(s.ease, 1.0f - progress, s.overshoot);
            // The eased value may lie outside 0 to 1 with back, elastic and spring curves, so the
            // blend must not clamp it. For a path the result is unused, as the point comes from
            // the curve below.
            const Color v = LerpUnclamped(s.from, s.to, eased);
            bool ok = true;
            switch (s.kind) {
                case TweenKind::Float: ok = SafeCall(s.onFloat, s.id, v.r); break;
                case TweenKind::Vec2: ok = SafeCall(s.onVec2, s.id, Vec2{v.r, v.g}); break;
                case TweenKind::Vec3: ok = SafeCall(s.onVec3, s.id, Vec3{v.r, v.g, v.b}); break;
                case TweenKind::Color: ok = SafeCall(s.onColor, s.id, v); break;
                case TweenKind::Bezier: {
                    // The end points are taken directly from the path, so the last frame is free
                    // of the rounding in Point.
                    const float u = finished ? (backwards ? 0.0f : 1.0f) : eased;
                    const Vec3 p = finished ? (backwards ? s.path.start : s.path.end) : s.path.Point(u);
                    ok = SafeCall(s.onVec3, s.id, p);
                    break;
                }
                case TweenKind::Call: break;
            }
            if (!ok) {
                // A callback that threw is not called again, and its completion does not run.
                Remove(s);
                continue;
            }
        }
        if (s.removed) continue;  // cancelled from its own update: no completion
        if (finished) {
            // Out of the tables first, so the completion may start or cancel tweens freely.
            Remove(s);
            auto complete = std::move(s.onComplete);
            // The tween is already out of the map, so handle calls made in the completion find
            // nothing and IsRunning answers false. A failure here is just logged.
            SafeCall(complete, s.id);
        }
    }
    // The flag must drop before compacting ends the pass; from then on Cancel, CancelAll and Clear
    // free states at once again.
    updating_ = false;
    Compact();
}

}  // namespace engine
