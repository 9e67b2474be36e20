#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"

#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"

float SetCanvasSetting::MatchFor(int width, int height, float current) {
    if (width <= 0 || height <= 0) return current;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    if (ratio >= TALL_RATIO) return 0.0f;
    if (ratio <= SQUAT_RATIO) return 1.0f;
    return current;
}

void SetCanvasSetting::Awake() {
    c = GetComponent<engine::Canvas>();
    CheckCamera();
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

void SetCanvasSetting::ChooseMatching() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    engine::Presentation* presentation = engine::Presentation::Get();
    if (scaler == nullptr || presentation == nullptr) return;
    scaler->SetMatchWidthOrHeight(
        MatchFor(presentation->screenWidth(), presentation->screenHeight(), scaler->matchWidthOrHeight()));
}
