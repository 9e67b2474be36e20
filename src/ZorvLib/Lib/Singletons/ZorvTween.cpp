/*
 * Runs actions after a delay as step sequences that yield and then check the clock or simply
 * continue. It also keeps the list of group fades, where an entry ties a fade id to its group and
 * step handle, so that fades can be stopped by group or dropped by id.
 */
#include "ZorvLib/Lib/Singletons/ZorvTween.h"

#include <utility>

namespace Zorv {

void ZorvTween::Delay(float delay, std::function<void()> toAct) { StartSteps(RealTimeDelay(delay, std::move(toAct))); }

engine::Steps ZorvTween::WaitForRealSeconds(float delay) {
    if (delay <= 0.0f) co_return;
    // With frames 0.4 s apart, a delay of 1 ends on the third frame, at about 1.2 s.
    const float start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() - start < delay) co_await engine::NextFrame{};
}

void ZorvTween::DelayFrame(std::function<void()> onComplete) { StartSteps(FrameDelay(std::move(onComplete))); }

void ZorvTween::DelayEndFrame(std::function<void()> onComplete) { StartSteps(EndFrameDelay(std::move(onComplete))); }

// A stopped sequence does not reach its own ForgetFade call, so the list is emptied here.
void ZorvTween::Stop() {
    for (const Fade& fade : fades) StopSteps(fade.handle);
    fades.clear();
}

// The action is taken by value so that it lives in the coroutine frame across the waits.
engine::Steps ZorvTween::RealTimeDelay(float delay, std::function<void()> toAct) {
    const float start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() - start < delay) co_await engine::NextFrame{};
    if (toAct) toAct();
}

engine::Steps ZorvTween::FrameDelay(std::function<void()> onComplete) {
    co_await engine::NextFrame{};
    if (onComplete) onComplete();
}

engine::Steps ZorvTween::EndFrameDelay(std::function<void()> onComplete) {
    co_await engine::EndOfFrame{};
    if (onComplete) onComplete();
}

void ZorvTween::StopFade(uint64_t groupId) {
    std::erase_if(fades, [&](const Fade& fade) {
        if (fade.groupId != groupId) return false;
        StopSteps(fade.handle);
        return true;
    });
}

// Matching the fade id rather than the group keeps an ending fade from removing a newer entry of
// the same group.
void ZorvTween::ForgetFade(uint64_t fadeId) {
    std::erase_if(fades, [&](const Fade& fade) { return fade.fadeId == fadeId; });
}

}  // namespace Zorv
