/*
 * Keeps a canvas supplied with a camera and its scaler matched to the screen's shape. Enabling
 * checks both; a scene load checks the camera again, and LateUpdate compares the covered size with
 * the last one used and chooses anew when it differs. The scene's own match is remembered before
 * the first overwrite, because later choices depend on it.
 */
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"

#include <cmath>

#include "ZorvLib/Lib/UI/Screen/ScreenShapeWatch.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"

float SetCanvasSetting::MatchFor(int width, int height, float current) {
    if (width <= 0 || height <= 0) return current;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // 1080 x 2400 gives 2.22 and match 0; 1000 x 1000 gives 1 and match 1. 1080 x 1920 gives
    // 1.77777, just under the tall limit, so it keeps `current`.
    if (ratio >= TALL_RATIO) return 0.0f;
    if (ratio <= SQUAT_RATIO) return 1.0f;
    return current;
}

void SetCanvasSetting::Awake() {
    c = GetComponent<engine::Canvas>();
    CheckCamera();
    // The callback captures `this`, so OnDestroy has to remove it.
    engine::SceneManager::sceneLoaded.Add(this, [this](int) { CheckCamera(); });
}

void SetCanvasSetting::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(this); }

void SetCanvasSetting::OnEnable() {
    CheckCamera();
    ChooseMatching();
}

void SetCanvasSetting::CheckCamera() {
    if (!c || c->worldCamera() != nullptr) return;
    c->SetWorldCamera(engine::Camera::main());
}

bool SetCanvasSetting::CoveredSize(int& width, int& height) {
    engine::Presentation* presentation = engine::Presentation::Get();
    if (presentation == nullptr) return false;
    const engine::Rect band = engine::Canvas::screenViewport();
    width = static_cast<int>(std::lround(static_cast<float>(presentation->screenWidth()) * band.width));
    height = static_cast<int>(std::lround(static_cast<float>(presentation->screenHeight()) * band.height));
    return true;
}

void SetCanvasSetting::ChooseMatching() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    int width = 0;
    int height = 0;
    if (scaler == nullptr || !CoveredSize(width, height)) return;
    // Stored only once: read again later, the scaler would return a 0 or 1 set here instead of the
    // scene's value.
    if (!sceneMatch_) sceneMatch_ = scaler->matchWidthOrHeight();
    scaler->SetMatchWidthOrHeight(MatchFor(width, height, *sceneMatch_));
    // Recorded only after a match was set, so a call that returned early is tried again by the
    // next LateUpdate.
    chosenWidth_ = width;
    chosenHeight_ = height;
}

void SetCanvasSetting::LateUpdate() {
    int width = 0;
    int height = 0;
    if (!CoveredSize(width, height)) return;
    if (width != chosenWidth_ || height != chosenHeight_) ChooseMatching();
    // The covered part changes only with the screen's shape: asleep until the watch sees it change.
    if (ScreenShapeWatch::Sleepable(this)) engine::World::SleepLateUpdate(this);
}
