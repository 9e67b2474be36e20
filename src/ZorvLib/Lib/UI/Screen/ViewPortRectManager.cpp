#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"

#include <string>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/UI/Screen/ScreenShapeWatch.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "platform/screen/Display.h"

void ViewPortRectManager::Initialize() {
    CalculateViewPortRect(false);
    watching_ = true;
    engine::World::WakeLateUpdate(this);
    engine::SceneManager::sceneLoaded.Remove(this);
    engine::SceneManager::sceneLoaded.Add(this, [this](int) { OnSceneLoaded(); });
}

bool ViewPortRectManager::ComputeViewPort(int width, int height, engine::Vec2& pos, engine::Vec2& sz) {
    if (width <= 0 || height <= 0) return false;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float ratio = h / w;
    if (ratio > MAX_TALL_RATIO) {
        const float excess = (h - MAX_TALL_RATIO * w) / h;
        pos = {0.0f, excess / 2.0f};
        sz = {1.0f, 1.0f - excess};
        return true;
    }
    if (ratio < MIN_TALL_RATIO) {
        const float excess = (w - h / MIN_TALL_RATIO) / w;
        pos = {excess / 2.0f, 0.0f};
        sz = {1.0f - excess, 1.0f};
        return true;
    }
    return false;
}

void ViewPortRectManager::CalculateViewPortRect(bool forceRefresh) {
    if (!forceRefresh && position && size) return;
    needAdjustment = false;
    const platform::Display::PixelSize screen = platform::Display::Current().Size();
    computedWidth_ = screen.width;
    computedHeight_ = screen.height;
    if (screen.width <= 0 || screen.height <= 0) {
        // Nothing to divide by: keep the whole screen and leave the viewport unknown for the next call.
        ZorvLog::Warn("ViewPortRectManager: the screen has no size (" + std::to_string(screen.width) + " x " +
                      std::to_string(screen.height) + "); no viewport adjustment");
        position.reset();
        size.reset();
        return;
    }
    engine::Vec2 pos{0.0f, 0.0f};
    engine::Vec2 sz{1.0f, 1.0f};
    needAdjustment = ComputeViewPort(screen.width, screen.height, pos, sz);
    position = pos;
    size = sz;
}

engine::Camera* ViewPortRectManager::MainCamera() const {
    // The black camera draws nothing, so the engine never answers it as the main camera.
    return engine::Camera::main();
}

void ViewPortRectManager::LateUpdate() {
    // A desktop window can change shape while the game runs: the bars follow it from the next frame on. Between
    // changes the watch of the screen's shape keeps it asleep.
    if (!watching_) {
        engine::World::SleepLateUpdate(this);  // Initialize wakes it
        return;
    }
    const platform::Display::PixelSize screen = platform::Display::Current().Size();
    if (screen.width == computedWidth_ && screen.height == computedHeight_) {
        if (ScreenShapeWatch::Sleepable(this)) engine::World::SleepLateUpdate(this);
        return;
    }
    const bool hadBars = needAdjustment;
    CalculateViewPortRect(true);
    if (hadBars && !needAdjustment) {
        if (engine::Camera* main = MainCamera()) main->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    }
    OnSceneLoaded();
}

void ViewPortRectManager::OnSceneLoaded() {
    ApplyToCanvases();
    if (!needAdjustment || !position || !size) return;
    engine::Camera* main = MainCamera();
    if (!blackCam) CreateBlackCamera(main);
    if (main == nullptr) {
        ZorvLog::Dbg("ViewPortRectManager: the scene has no main camera to fit");
        return;
    }
    main->SetRect({position->x, position->y, size->x, size->y});
}

void ViewPortRectManager::ApplyToCanvases() const {
    // The screens keep to the band the world is drawn in, so that no counter or button stands on a bar.
    const engine::Rect before = engine::Canvas::screenViewport();
    if (needAdjustment && position && size) {
        engine::Canvas::SetScreenViewport({position->x, position->y, size->x, size->y});
    } else {
        engine::Canvas::SetScreenViewport({});
    }
    // What fits itself to the band sees the new one now, as it would have looking every frame.
    if (!(engine::Canvas::screenViewport() == before)) ScreenShapeWatch::Changed();
}

void ViewPortRectManager::OnDestroy() {
    // Only the manager that narrowed the screens gives them the whole screen back (never a double being removed).
    if (needAdjustment) {
        engine::Canvas::SetScreenViewport({});
        ScreenShapeWatch::Changed();
    }
}

void ViewPortRectManager::CreateBlackCamera(const engine::Camera* mainCamera) {
    auto* camera = gameObject()->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    camera->SetDepth(BLACK_CAMERA_DEPTH);
    camera->SetCullingMask(0);
    if (mainCamera != nullptr) camera->SetOrthographicSize(mainCamera->orthographicSize());
    blackCam = camera;
}
