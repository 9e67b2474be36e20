/*
 * Starts tweens on game objects through the current Presentation's TweenManager and timed calls
 * through DelayedCalls, and hands both back as one kind of handle that carries an id and a
 * delayed-call flag. Property tweens go through Progress, which runs a 0..1 value and leaves
 * reading the start and writing the result to two small functions; Value and Bezier tweens talk to
 * the manager directly. Per-frame callbacks chained later sit in an Extras block that the running
 * tween owns and a weak table finds by id. Without a Presentation, tween starters return an empty
 * handle and the manager's settings are ignored, while delayed calls still go to DelayedCalls.
 */
#include "engine/components/Tween.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What a caller chains onto a tween besides the manager's own settings: its extra update callbacks. The
// tween's apply function owns it; the table only looks it up by id.
struct Extras {
    // Gets the 0..1 progress from property tweens, but the current value from a float Value tween.
    std::function<void(float)> onFloat;
    // Called by Vec2 Value tweens with the value and by Bezier tweens with the point's x and y;
    // Progress tweens call only onFloat.
    std::function<void(Vec2)> onVec2;
};

std::unordered_map<int, std::weak_ptr<Extras>>& ExtrasTable() {
    // Entries are weak so that the table never keeps a finished tween's callbacks, or whatever
    // they capture, alive.
    static std::unordered_map<int, std::weak_ptr<Extras>> table;
    return table;
}

void Remember(int id, const std::shared_ptr<Extras>& extras) {
    auto& table = ExtrasTable();
    // Forget ended tweens now and then, so the table stays as small as the running set.
    if (table.size() > 256) std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
    // Assignment rather than insertion: should an id come round again, the new tween's block
    // replaces the stale entry.
    table[id] = extras;
}

std::shared_ptr<Extras> ExtrasOf(int id) {
    auto it = ExtrasTable().find(id);
    // The locked pointer keeps the block alive while the caller sets a callback; null means an
    // unknown id or a tween whose apply function is gone.
    return it != ExtrasTable().end() ? it->second.lock() : nullptr;
}

// Both kinds of id share one int: from the base upward it is a delayed call, below it a manager
// tween. A call that DelayedCalls numbers 5 is handed out as base + 5.
bool IsDelayedId(int id) { return id >= Tween::DELAYED_CALL_ID_BASE; }

TweenHandle Manage(TweenManager& m, int id) { return TweenHandle(&m, id); }

/// A 0..1 tween of `owner` whose `apply(progress)` runs with the start captured on its first update: the value
/// stays untouched until the delay ends. The tween ends silently once `owner` is destroyed.
template <class Start, class Apply>
Tween::Handle Progress(GameObject* owner, float seconds, Start start, Apply apply) {
    Presentation* p = Presentation::Get();
    if (p == nullptr || owner == nullptr) return {};
    auto extras = std::make_shared<Extras>();
    Ref<GameObject> ref(owner);
    // The lambda copies this flag and `from`, and being mutable it changes its own copies from
    // update to update. The flag is never reset, so repeated legs start from the value captured
    // first, not from where the last leg ended.
    bool started = false;
    using StartValue = decltype(start(owner));
    // The start value needs a default constructor, because it exists before the first update fills
    // it.
    StartValue from{};
    TweenHandle h = p->tweens().Value(
        owner, 0.0f, 1.0f, seconds,
        [ref, extras, started, from, start, apply](float k) mutable {
            GameObject* go = ref.get();
            if (go == nullptr) return;
            if (!started) {
                from = start(go);
                started = true;
            }
            // The property is written before the chained callback runs, so the callback sees the
            // object already at this frame's value. Nothing touches `go` after the callback.
            apply(go, from, k);
            if (extras->onFloat) extras->onFloat(k);
        });
    h.While([ref] { return ref.alive(); });
    // The table holds only a weak reference, so from here on the manager's copy of the lambda is
    // what keeps `extras` alive.
    Remember(h.Id(), extras);
    return {h.Id(), false};
}

// The factor is not clamped: from 0 to 10, a factor of 1.1 gives 11.
Vec3 Lerp3(Vec3 a, Vec3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// ---- handle -------------------------------------------------------------------------------------------------

Tween::Handle& Tween::Handle::Delay(float seconds) {
    // The manager is looked up afresh on each call, so a handle never holds a pointer to it.
    // Delayed calls are skipped because their ids belong to DelayedCalls, not to the manager.
    if (TweenManager* m = Manager(); m != nullptr && !delayedCall_) Manage(*m, id_).Delay(seconds);
    return *this;
}

Tween::Handle& Tween::Handle::Ease(engine::Ease ease) {
    // The parameter's type is written engine::Ease because inside Handle the plain name means this
    // method.
    if (TweenManager* m = Manager(); m != nullptr && !delayedCall_) Manage(*m, id_).Ease(ease);
    return *this;
}

Tween::Handle& Tween::Handle::Overshoot(float overshoot) {
    if (TweenManager* m = Manager(); m != nullptr && !delayedCall_) Manage(*m, id_).Overshoot(overshoot);
    return *this;
}

Tween::Handle& Tween::Handle::Unscaled(bool on) {
    if (TweenManager* m = Manager(); m != nullptr && !delayedCall_) Manage(*m, id_).Unscaled(on);
    return *this;
}

Tween::Handle& Tween::Handle::OnUpdate(std::function<void(float)> fn) {
    // Replaces an earlier callback instead of adding to it. It does nothing for ended tweens and
    // delayed calls, which have no live block in the table.
    if (auto extras = ExtrasOf(id_)) extras->onFloat = std::move(fn);
    return *this;
}

Tween::Handle& Tween::Handle::OnUpdate(std::function<void(Vec2)> fn) {
    if (auto extras = ExtrasOf(id_)) extras->onVec2 = std::move(fn);
    return *this;
}

Tween::Handle& Tween::Handle::OnComplete(std::function<void()> fn) {
    if (TweenManager* m = Manager(); m != nullptr && !delayedCall_) Manage(*m, id_).OnComplete(std::move(fn));
    return *this;
}

Tween::Handle& Tween::Handle::Repeat(int legs, bool pingPong) {
    if (TweenManager* m = Manager(); m != nullptr && !delayedCall_) {
        Manage(*m, id_).Loop(pingPong ? TweenLoop::PingPong : TweenLoop::Restart, legs);
    }
    return *this;
}

// ---- tweens -------------------------------------------------------------------------------------------------

TweenManager* Tween::Manager() {
    Presentation* p = Presentation::Get();
    return p != nullptr ? &p->tweens() : nullptr;
}

Tween::Handle Tween::Move(GameObject* go, Vec3 to, float seconds) {
    return Progress(
        go, seconds, [](GameObject* g) { return g->transform()->position(); },
        [to](GameObject* g, Vec3 from, float k) { g->transform()->SetPosition(Lerp3(from, to, k)); });
}

Tween::Handle Tween::MoveLocal(GameObject* go, Vec3 to, float seconds) {
    return Progress(
        go, seconds, [](GameObject* g) { return g->transform()->localPosition(); },
        [to](GameObject* g, Vec3 from, float k) { g->transform()->SetLocalPosition(Lerp3(from, to, k)); });
}

namespace {
// One coordinate (0 = x, 1 = y) of the world or local position moves; the others stay where they are each frame.
Tween::Handle MoveAxis(GameObject* go, int axis, bool local, float to, float seconds) {
    const auto read = [local](GameObject* g) {
        return local ? g->transform()->localPosition() : g->transform()->position();
    };
    return Progress(
        go, seconds, [read, axis](GameObject* g) { return axis == 0 ? read(g).x : read(g).y; },
        [read, axis, local, to](GameObject* g, float from, float k) {
            // The position is read again each update and only one coordinate replaced, so MoveX
            // and MoveY can run on one object together without undoing each other.
            Vec3 p = read(g);
            (axis == 0 ? p.x : p.y) = from + (to - from) * k;
            if (local) {
                g->transform()->SetLocalPosition(p);
            } else {
                g->transform()->SetPosition(p);
            }
        });
}
}  // namespace

Tween::Handle Tween::MoveX(GameObject* go, float to, float seconds) { return MoveAxis(go, 0, false, to, seconds); }
Tween::Handle Tween::MoveY(GameObject* go, float to, float seconds) { return MoveAxis(go, 1, false, to, seconds); }
Tween::Handle Tween::MoveLocalX(GameObject* go, float to, float seconds) { return MoveAxis(go, 0, true, to, seconds); }
Tween::Handle Tween::MoveLocalY(GameObject* go, float to, float seconds) { return MoveAxis(go, 1, true, to, seconds); }

Tween::Handle Tween::MoveAnchored(GameObject* go, Vec2 to, float seconds) {
    // An object without a RectTransform gets no tween at all. The updates look it up again, so one
    // removed midway just stops being moved.
    if (RectTransform::Of(go) == nullptr) return {};
    return Progress(
        go, seconds,
        [](GameObject* g) {
            RectTransform* rt = RectTransform::Of(g);
            return rt != nullptr ? rt->anchoredPosition() : Vec2{};
        },
        [to](GameObject* g, Vec2 from, float k) {
            if (RectTransform* rt = RectTransform::Of(g)) {
                rt->SetAnchoredPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            }
        });
}

Tween::Handle Tween::Scale(GameObject* go, Vec3 to, float seconds) {
    return Progress(
        go, seconds, [](GameObject* g) { return g->transform()->localScale(); },
        [to](GameObject* g, Vec3 from, float k) { g->transform()->SetLocalScale(Lerp3(from, to, k)); });
}

Tween::Handle Tween::Rotate(GameObject* go, float toDegrees, float seconds, bool shortest) {
    return Progress(
        go, seconds,
        [toDegrees, shortest](GameObject* g) {
            const float from = g->transform()->localRotation();
            float delta = toDegrees - from;
            // Brings the turn into -180..180. From 350 to 10 the raw delta is -340 and becomes 20,
            // so the rotation ends at 370, the same direction as 10; without `shortest` it turns
            // back through 340 degrees.
            if (shortest) delta = std::remainder(delta, 360.0f);
            // The start angle and the turn travel together in one Vec2: x is the angle, y the
            // delta.
            return Vec2{from, delta};
        },
        [](GameObject* g, Vec2 fromDelta, float k) {
            g->transform()->SetLocalRotation(fromDelta.x + fromDelta.y * k);
        });
}

Tween::Handle Tween::Alpha(Graphic* graphic, float to, float seconds) {
    if (graphic == nullptr) return {};
    // The component is tracked apart from its object: if it goes while the object lives, the tween
    // runs on to its end without writing anything.
    Ref<Graphic> ref(graphic);
    return Progress(
        graphic->gameObject(), seconds, [ref](GameObject*) { return ref ? ref->alpha() : 0.0f; },
        [ref, to](GameObject*, float from, float k) {
            if (Graphic* g = ref.get()) g->SetAlpha(from + (to - from) * k);
        });
}

Tween::Handle Tween::Alpha(SpriteRenderer* renderer, float to, float seconds) {
    if (renderer == nullptr) return {};
    Ref<SpriteRenderer> ref(renderer);
    return Progress(
        renderer->gameObject(), seconds, [ref](GameObject*) { return ref ? ref->alpha() : 0.0f; },
        [ref, to](GameObject*, float from, float k) {
            if (SpriteRenderer* r = ref.get()) r->SetAlpha(from + (to - from) * k);
        });
}

Tween::Handle Tween::Alpha(CanvasGroup* group, float to, float seconds) {
    if (group == nullptr) return {};
    Ref<CanvasGroup> ref(group);
    return Progress(
        group->gameObject(), seconds, [ref](GameObject*) { return ref ? ref->alpha() : 0.0f; },
        [ref, to](GameObject*, float from, float k) {
            if (CanvasGroup* g = ref.get()) g->SetAlpha(from + (to - from) * k);
        });
}

Tween::Handle Tween::Alpha(GameObject* go, float to, float seconds) {
    if (go == nullptr) return {};
    // A CanvasGroup is looked for when the tween is requested and, if present, is faded alone; the
    // components below are gathered only at the first update, after any delay.
    if (auto* group = go->GetComponent<CanvasGroup>()) return Alpha(group, to, seconds);
    struct Targets {
        std::vector<std::pair<Ref<Graphic>, float>> graphics;
        std::vector<std::pair<Ref<SpriteRenderer>, float>> sprites;
    };
    return Progress(
        go, seconds,
        [](GameObject* g) {
            // Each component keeps its own start: fading to 0, alphas of 1.0 and 0.4 stand at 0.5
            // and 0.2 halfway. Components added after this moment are not faded.
            auto targets = std::make_shared<Targets>();
            for (Graphic* gr : g->GetComponents<Graphic>()) targets->graphics.emplace_back(gr, gr->alpha());
            for (SpriteRenderer* r : g->GetComponents<SpriteRenderer>()) targets->sprites.emplace_back(r, r->alpha());
            return targets;
        },
        [to](GameObject*, const std::shared_ptr<Targets>& targets, float k) {
            for (auto& [ref, from] : targets->graphics) {
                if (Graphic* gr = ref.get()) gr->SetAlpha(from + (to - from) * k);
            }
            for (auto& [ref, from] : targets->sprites) {
                if (SpriteRenderer* r = ref.get()) r->SetAlpha(from + (to - from) * k);
            }
        });
}

Tween::Handle Tween::Color(Graphic* graphic, engine::Color to, float seconds) {
    if (graphic == nullptr) return {};
    Ref<Graphic> ref(graphic);
    // Alpha is part of the color, so this also writes alpha on every update and competes with an
    // Alpha tween on the same graphic. The type is spelled engine::Color because Color alone names
    // this method here.
    return Progress(
        graphic->gameObject(), seconds, [ref](GameObject*) { return ref ? ref->color() : engine::Color{}; },
        [ref, to](GameObject*, engine::Color from, float k) {
            if (Graphic* g = ref.get()) g->SetColor(LerpColor(from, to, k));
        });
}

Tween::Handle Tween::Color(SpriteRenderer* renderer, engine::Color to, float seconds) {
    if (renderer == nullptr) return {};
    Ref<SpriteRenderer> ref(renderer);
    return Progress(
        renderer->gameObject(), seconds, [ref](GameObject*) { return ref ? ref->color() : engine::Color{}; },
        [ref, to](GameObject*, engine::Color from, float k) {
            if (SpriteRenderer* r = ref.get()) r->SetColor(LerpColor(from, to, k));
        });
}

Tween::Handle Tween::Value(GameObject* owner, float from, float to, float seconds,
                           std::function<void(float)> onUpdate) {
    Presentation* p = Presentation::Get();
    if (p == nullptr) return {};
    auto extras = std::make_shared<Extras>();
    Ref<GameObject> ref(owner);
    // A null owner is allowed and the tween then runs unbound. The flag is needed because the Ref
    // is empty both for no owner and for a destroyed one.
    const bool owned = owner != nullptr;
    TweenHandle h = p->tweens().Value(owner, from, to, seconds,
                                      [ref, owned, extras, fn = std::move(onUpdate)](float v) {
                                          if (owned && !ref) return;
                                          if (fn) fn(v);
                                          // The function given at the start runs first, then the
                                          // one chained with OnUpdate; either may be empty.
                                          if (extras->onFloat) extras->onFloat(v);
                                      });
    if (owned) h.While([ref] { return ref.alive(); });
    Remember(h.Id(), extras);
    return {h.Id(), false};
}

Tween::Handle Tween::Value(GameObject* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onUpdate) {
    Presentation* p = Presentation::Get();
    if (p == nullptr) return {};
    auto extras = std::make_shared<Extras>();
    Ref<GameObject> ref(owner);
    const bool owned = owner != nullptr;
    TweenHandle h = p->tweens().Value(owner, from, to, seconds,
                                      [ref, owned, extras, fn = std::move(onUpdate)](Vec2 v) {
                                          if (owned && !ref) return;
                                          if (fn) fn(v);
                                          // Only the Vec2 form of OnUpdate is heard here; a float
                                          // callback chained to this tween is not called.
                                          if (extras->onVec2) extras->onVec2(v);
                                      });
    if (owned) h.While([ref] { return ref.alive(); });
    Remember(h.Id(), extras);
    return {h.Id(), false};
}

namespace {

Tween::Handle BezierOf(GameObject* go, const BezierPath& path, float seconds, bool local) {
    Presentation* p = Presentation::Get();
    if (p == nullptr || go == nullptr) return {};
    auto extras = std::make_shared<Extras>();
    Ref<GameObject> ref(go);
    // The path's own start point is used, not the object's position, so the object jumps there if
    // it stands elsewhere.
    TweenHandle h = p->tweens().Bezier(go, path, seconds, [ref, extras, local](Vec3 point) {
        GameObject* g = ref.get();
        if (g == nullptr) return;
        if (local) {
            g->transform()->SetLocalPosition(point);
        } else {
            g->transform()->SetPosition(point);
        }
        if (extras->onVec2) extras->onVec2({point.x, point.y});
    });
    h.While([ref] { return ref.alive(); });
    Remember(h.Id(), extras);
    return {h.Id(), false};
}

}  // namespace

Tween::Handle Tween::Bezier(GameObject* go, Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end, float seconds) {
    return BezierOf(go, BezierPath{start, startControl, endControl, end}, seconds, false);
}

Tween::Handle Tween::BezierLocal(GameObject* go, Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end,
                                 float seconds) {
    return BezierOf(go, BezierPath{start, startControl, endControl, end}, seconds, true);
}

Tween::Handle Tween::DelayedCall(GameObject* owner, float seconds, std::function<void()> fn, bool unscaled) {
    const int id = DelayedCalls::Add(OwnerKey(owner), seconds, std::move(fn), unscaled);
    // The offset keeps the id apart from manager ids, and `true` makes the handle's manager
    // settings do nothing, so the delay and clock must be given here.
    return {id + DELAYED_CALL_ID_BASE, true};
}

bool Tween::Cancel(int id) {
    if (id <= 0) return false;
    // The offset is taken off again before DelayedCalls sees the id.
    if (IsDelayedId(id)) return DelayedCalls::Cancel(id - DELAYED_CALL_ID_BASE);
    TweenManager* m = Manager();
    return m != nullptr && m->Cancel(id);
}

int Tween::CancelAll(GameObject* go) {
    if (go == nullptr) return 0;
    // Pending delayed calls are cancelled even when there is no manager; the result counts both
    // kinds.
    int n = DelayedCalls::CancelAll(OwnerKey(go));
    if (TweenManager* m = Manager()) n += m->CancelAll(go);
    return n;
}

bool Tween::IsTweening(int id) {
    if (id <= 0) return false;
    if (IsDelayedId(id)) return DelayedCalls::IsPending(id - DELAYED_CALL_ID_BASE);
    TweenManager* m = Manager();
    return m != nullptr && m->IsRunning(id);
}

bool Tween::IsTweening(GameObject* go) {
    TweenManager* m = Manager();
    // Counts manager tweens only: an object with just a pending delayed call is not tweening here,
    // although IsTweening by that call's id asks DelayedCalls.
    return go != nullptr && m != nullptr && m->CountOf(go) > 0;
}

int Tween::Count() {
    TweenManager* m = Manager();
    // Delayed calls are left out of this number too.
    return m != nullptr ? static_cast<int>(m->Count()) : 0;
}

}  // namespace engine
