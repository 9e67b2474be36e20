/*
 * Each enable starts a step sequence that shows a picture, waits frame by frame on the unscaled
 * clock and moves on, wrapping at the end. Later rounds are answered from the resource cache.
 */
#include "ZorvLib/Lib/UI/Resources/AnimatedResourceImages.h"

#include "ZorvLib/Lib/UI/Resources/ResourceLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AnimatedResourceImages::Awake() {
    if (!myImg) myImg = GetComponent<engine::Image>();
}

void AnimatedResourceImages::OnEnable() {
    // Cycle reads the first name and divides by the count, so an empty list must stop here.
    if (resourcePath.empty() || fileNames.empty()) return;
    StartSteps(Cycle());
}

void AnimatedResourceImages::Show(int index) {
    shown_ = index;
    ResourceLoader* cache = ResourceLoader::Instance();
    // The two parts are joined as they are, so `resourcePath` must bring its own trailing
    // separator.
    if (myImg && cache != nullptr) myImg->SetOverrideSprite(cache->GetSprite(resourcePath + fileNames[index], true));
}

engine::Steps AnimatedResourceImages::Cycle() {
    int i = 0;
    double last = engine::Time::unscaledTimeAsDouble();
    Show(i);
    while (true) {
        co_await engine::NextFrame{};
        const double now = engine::Time::unscaledTimeAsDouble();
        if (now - last + 1e-6 < FRAME_SECONDS) continue;
        // Counting restarts from this frame: a flip at 0.52 s puts the next at about 1.02 s, and a
        // long stall advances one picture only.
        last = now;
        i = (i + 1) % static_cast<int>(fileNames.size());
        Show(i);
    }
}
