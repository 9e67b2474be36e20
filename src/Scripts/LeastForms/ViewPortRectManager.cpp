/*
 * Works out the share of the screen the picture may fill, as fractions of width and height.
 * ComputeViewPort holds the arithmetic; CalculateViewPortRect feeds it the renderer's size and
 * stores the result, at start-up and after each scene load.
 */
#include "Scripts/LeastForms/ViewPortRectManager.h"

#include <SDL2/SDL.h>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"

void ViewPortRectManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "works out the viewport, no camera to apply it to");
}

void ViewPortRectManager::Initialize() {
    CalculateViewPortRect(false);
    engine::SceneManager::sceneLoaded.Add(this, [this](int) { CalculateViewPortRect(true); });
}

bool ViewPortRectManager::ComputeViewPort(int width, int height, engine::Vec2& pos, engine::Vec2& sz) {
    if (width <= 0 || height <= 0) return false;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float ratio = h / w;
    if (ratio > MAX_TALL_RATIO) {
        // A 1080 x 2700 screen has ratio 2.5: excess = (2700 - 2538) / 2700 = 0.06, so y is 0.03
        // and the height 0.94.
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
    SDL_Renderer* renderer = engine::App::Renderer();
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
    // The full screen is preset because ComputeViewPort leaves both values untouched when it
    // returns false.
    engine::Vec2 pos{0.0f, 0.0f};
    engine::Vec2 sz{1.0f, 1.0f};
    needAdjustment = ComputeViewPort(width, height, pos, sz);
    position = pos;
    size = sz;
}
