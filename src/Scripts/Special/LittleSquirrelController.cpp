/*
 * Plays the drop as a step sequence: Start picks a landing spot and moveTo slides the object there
 * over successive frames, then snaps it into place and plays the landing clip. moveToAndDie waits
 * for the same sequence before it schedules the destruction.
 */
#include "Scripts/Special/LittleSquirrelController.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void LittleSquirrelController::Play(const char* clip) {
    engine::Animator* a = animator ? animator.get() : GetComponent<engine::Animator>();
    if (a != nullptr && a->HasState(clip)) a->Play(clip);
}

void LittleSquirrelController::Start() {
    engine::Log::Error("----LittleSquirrelController------   ");
    Play("Dropping");
    const float x = VisualRandom::Range(-2.0f, 2.0f);
    StartSteps(moveTo({x, LANDING_Y, transform()->position().z}, MOVE_TIME));
}

engine::Steps LittleSquirrelController::moveTo(engine::Vec3 destination, float duration) {
    noSquirrelFlying = false;
    const engine::Vec3 start = transform()->position();
    float elapsed = 0.0f;
    // A start within 0.05 of the target skips the glide and goes straight to the landing.
    while (engine::Vec3::Distance(transform()->position(), destination) >= ARRIVED) {
        elapsed += engine::Time::deltaTime();
        // A zero duration gives 1 instead of a division by zero; 1.5 s into a 3 s move gives 0.5,
        // half way.
        const float t = std::clamp(duration > 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        transform()->SetPosition(start + (destination - start) * t);
        co_await engine::NextFrame{};
    }
    transform()->SetPosition(destination);
    Play("Landing");
    noSquirrelFlying = true;
}

engine::Steps LittleSquirrelController::moveToAndDie(engine::Vec3 destination, float duration) {
    co_await moveTo(destination, duration);
    engine::Object::Destroy(gameObject(), 0.5f);
}
