#pragma once
// A persistent host for short step sequences: delayed calls on real time, one-frame and end-of-frame delays, a
// temporary lock of a button against double taps, and alpha fades. Sequences started here outlive the screen that
// started them (the host survives scene loads).
//
// Clocks: Delay, ButtonInteractable and WaitForRealSeconds follow real time (they run while game time is stopped);
// the group fade follows scaled game time (it stands still while the time scale is 0).
//
// The UI parts take the toolkit's types as template arguments, so that this host does not depend on them:
//   a button:  SetInteractable(bool);
//   a group:   float alpha() const; SetAlpha(float)                      (a component, held by engine::Ref)
//   a graphic: color() with a member `a`; SetColor(color); CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale)
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/core/Time.h"

namespace Zorv {

template <class B>
concept TweenButton = std::derived_from<B, engine::Object> && requires(B& b) { b.SetInteractable(true); };

template <class G>
concept TweenGroup = std::derived_from<G, engine::Object> && requires(G& g, float a) {
    { g.alpha() } -> std::convertible_to<float>;
    g.SetAlpha(a);
};

template <class G>
concept TweenGraphic = std::derived_from<G, engine::Component> && requires(G& g, float a) {
    g.color().a;
    g.SetColor(g.color());
    g.CrossFadeAlpha(a, a, false);
};

class ZorvTween : public ZorvSingleton<ZorvTween> {
public:
    ZorvTween() = default;

    /// Does nothing; calling it brings the host into being.
    void Initialize() {}

    /// Runs `toAct` once `delay` real seconds have passed: during this call when `delay` is 0 or less, else on the
    /// first frame at which the elapsed real time is at least `delay`. An empty action is skipped.
    void Delay(float delay, std::function<void()> toAct);

    /// Makes `button` non-interactable now and interactable again after `time` real seconds, if it still exists.
    /// A null button still runs the delay and does nothing.
    template <TweenButton B>
    void ButtonInteractable(B* button, float time) {
        engine::Ref<B> ref(button);
        if (ref) ref->SetInteractable(false);
        StartSteps(EnableAfter(ref, time));
    }

    /// A wait for the caller's own sequence (`co_await ZorvTween::WaitForRealSeconds(1)`): ends at once when
    /// `delay` is 0 or less, else once at least `delay` real seconds have passed, checked frame by frame.
    static engine::Steps WaitForRealSeconds(float delay);

    /// Runs `onComplete` (if given) one frame later.
    void DelayFrame(std::function<void()> onComplete);
    /// Runs `onComplete` (if given) at the end of the current frame, after it has been drawn.
    void DelayEndFrame(std::function<void()> onComplete);

    /// Fades the group's alpha from its current value to `target` over `time` seconds of game time. A fade
    /// already running on the same group is ended first; fades of other groups go on. A `time` of 0 or less sets
    /// `target` at once.
    template <TweenGroup G>
    void CrossFadeAlpha(G* cg, float target, float time) {
        if (cg == nullptr) return;
        StopFade(cg->GetInstanceID());
        const uint64_t fadeId = ++lastFadeId;
        fades.push_back({fadeId, cg->GetInstanceID(), {}});
        engine::StepsHandle handle = StartSteps(GroupFade(engine::Ref<G>(cg), target, time, fadeId));
        for (Fade& fade : fades) {
            if (fade.fadeId == fadeId) fade.handle = handle;
        }
    }
    /// Ends every running group fade.
    void Stop();

    /// Sets the alpha of every active graphic on `go` and its descendants to `target`, keeping their colour.
    template <TweenGraphic G>
    static void SetAlpha(engine::GameObject* go, float target) {
        if (go == nullptr) return;
        for (G* graphic : go->GetComponentsInChildren<G>()) {
            auto color = graphic->color();
            color.a = target;
            graphic->SetColor(color);
        }
    }
    /// Asks every active graphic on `go` and its descendants to fade its alpha to `target` over `animationTime`
    /// seconds of game time.
    template <TweenGraphic G>
    static void CrossFadeAlpha(engine::GameObject* go, float target, float animationTime) {
        if (go == nullptr) return;
        for (G* graphic : go->GetComponentsInChildren<G>()) graphic->CrossFadeAlpha(target, animationTime, false);
    }

    /// Number of group fades still running.
    int RunningFades() const { return static_cast<int>(fades.size()); }

private:
    struct Fade {
        uint64_t fadeId;
        uint64_t groupId;
        engine::StepsHandle handle;
    };

    engine::Steps RealTimeDelay(float delay, std::function<void()> toAct);
    engine::Steps FrameDelay(std::function<void()> onComplete);
    engine::Steps EndFrameDelay(std::function<void()> onComplete);
    void StopFade(uint64_t groupId);
    void ForgetFade(uint64_t fadeId);

    template <class B>
    engine::Steps EnableAfter(engine::Ref<B> button, float time) {
        co_await RealTimeDelay(time, nullptr);
        if (button) button->SetInteractable(true);
    }

    template <class G>
    engine::Steps GroupFade(engine::Ref<G> cg, float target, float time, uint64_t fadeId) {
        const float start = engine::Time::time();
        const float from = static_cast<float>(cg->alpha());
        for (;;) {
            const float t = time > 0.0f ? std::clamp((engine::Time::time() - start) / time, 0.0f, 1.0f) : 1.0f;
            cg->SetAlpha(from + t * (target - from));
            co_await engine::NextFrame{};
            if (!cg || static_cast<float>(cg->alpha()) == target) break;
        }
        ForgetFade(fadeId);
    }

    std::vector<Fade> fades;
    uint64_t lastFadeId = 0;
};

}  // namespace Zorv
