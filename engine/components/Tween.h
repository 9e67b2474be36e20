#pragma once
// engine::Tween: tweens bound to scene objects, over the presentation layer's TweenManager, advanced in the
// Tweens phase of the frame. Every call returns a Tween::Handle that converts to the tween's int id and chains
// its settings:
//
//     int id = engine::Tween::Move(go, {0, 3, 0}, 0.4f).Delay(0.2f).Ease(engine::Ease::BackOut)
//                  .OnComplete([this] { Land(); });
//     engine::Tween::Cancel(id);                      // no completion
//     engine::Tween::CancelAll(go);                   // every tween and delayed call of the object
//
// Rules:
// - The start value is read when the tween starts, after its delay: during the delay the object stays where
//   the caller put it (nothing is applied).
// - Default easing linear; scaled time unless Unscaled() (then it runs at time scale 0 too).
// - At the end the target value is applied exactly, then the completion runs.
// - Cancel and CancelAll never run the cancelled completion.
// - A tween whose object is destroyed ends silently (no update, no completion).
// - Delayed calls run through engine::DelayedCalls on the owner (ids share this id space).
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class Object;
class Text;
class Graphic;
class SpriteRenderer;
class CanvasGroup;
class TweenManager;

class Tween {
public:
    /// Chains settings onto a started tween; holds only the id (safe to keep; calls on an ended tween do nothing).
    class Handle {
    public:
        Handle() = default;
        Handle(int id, bool delayedCall) : id_(id), delayedCall_(delayedCall) {}
        /// Seconds before the tween starts.
        Handle& Delay(float seconds);
        Handle& Ease(engine::Ease ease);
        /// How far back curves swing past their ends (1 = the classic amount).
        Handle& Overshoot(float overshoot);
        /// Real time: unaffected by the time scale.
        Handle& Unscaled(bool on = true);
        /// Called with each value the tween applies (float tweens: the value; others: the progress 0..1 eased).
        Handle& OnUpdate(std::function<void(float)> fn);
        /// Called with each value of a Vec2 tween.
        Handle& OnUpdate(std::function<void(Vec2)> fn);
        Handle& OnComplete(std::function<void()> fn);
        /// Repeats: `legs` legs (-1 forever), restarting or ping-ponging.
        Handle& Repeat(int legs, bool pingPong = false);

        int id() const { return id_; }
        operator int() const { return id_; }

    private:
        int id_ = 0;
        bool delayedCall_ = false;
    };

    /// World position of `go`'s Transform to `to` over `seconds`.
    static Handle Move(GameObject* go, Vec3 to, float seconds);
    /// Local position (anchoredPosition-neutral: RectTransforms move their local position too).
    static Handle MoveLocal(GameObject* go, Vec3 to, float seconds);
    static Handle MoveX(GameObject* go, float to, float seconds);
    static Handle MoveY(GameObject* go, float to, float seconds);
    static Handle MoveLocalX(GameObject* go, float to, float seconds);
    static Handle MoveLocalY(GameObject* go, float to, float seconds);
    /// RectTransform anchoredPosition.
    static Handle MoveAnchored(GameObject* go, Vec2 to, float seconds);
    /// Local scale.
    static Handle Scale(GameObject* go, Vec3 to, float seconds);
    /// Local z rotation in degrees (by the shortest way when `shortest`, else the plain difference).
    static Handle Rotate(GameObject* go, float toDegrees, float seconds, bool shortest = false);
    /// Alpha of a graphic (Image, Text), a SpriteRenderer or a CanvasGroup.
    static Handle Alpha(Graphic* graphic, float to, float seconds);
    static Handle Alpha(SpriteRenderer* renderer, float to, float seconds);
    static Handle Alpha(CanvasGroup* group, float to, float seconds);
    /// Alpha of whatever `go` shows: its CanvasGroup if it has one, else every Graphic and SpriteRenderer on it.
    static Handle Alpha(GameObject* go, float to, float seconds);
    /// Colour of a graphic or sprite renderer (alpha included).
    static Handle Color(Graphic* graphic, engine::Color to, float seconds);
    static Handle Color(SpriteRenderer* renderer, engine::Color to, float seconds);
    /// A float from `from` to `to`, each value handed to `onUpdate`; bound to `owner` (may be null).
    static Handle Value(GameObject* owner, float from, float to, float seconds, std::function<void(float)> onUpdate);
    static Handle Value(GameObject* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onUpdate);
    /// World position along a cubic bezier: start, start control, end control, end.
    static Handle Bezier(GameObject* go, Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end, float seconds);
    /// Local position along a cubic bezier.
    static Handle BezierLocal(GameObject* go, Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end,
                              float seconds);
    /// `fn` once after `seconds` (scaled, or real time when `unscaled`), on behalf of `owner` (may be null);
    /// it never runs once the owner is destroyed.
    static Handle DelayedCall(GameObject* owner, float seconds, std::function<void()> fn, bool unscaled = false);

    /// Stops a tween or delayed call without its completion; false when it was not running.
    static bool Cancel(int id);
    /// Stops everything of `go` (its tweens and delayed calls); returns how many.
    static int CancelAll(GameObject* go);
    static bool IsTweening(int id);
    /// Whether `go` has a running tween (delayed calls do not count).
    static bool IsTweening(GameObject* go);
    /// Running tweens of every object.
    static int Count();

    /// The manager under the facade (null when no App runs).
    static TweenManager* Manager();
    /// Ids of delayed calls are DelayedCalls ids moved up by this much.
    static constexpr int DELAYED_CALL_ID_BASE = 1 << 30;
};

}  // namespace engine
