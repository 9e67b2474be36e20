/*
 * Draws one button colour into static state during the first Awake, then paints the object's image
 * in Start according to its kind.
 */
#include "ZorvLib/Lib/UI/Image/SetImageColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

void SetImageColor::Awake() {
    // The flag is static, so later instances keep the first draw even when their own palettes
    // differ.
    if (initialized) return;
    buttonBackgroundColor =
        buttonBackgroundColorArr[engine::Random::Range(0, static_cast<int>(buttonBackgroundColorArr.size()))];
    initialized = true;
}

void SetImageColor::Start() {
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(GetColor());
}

engine::Color SetImageColor::GetColor() const {
    switch (imageColor) {
        case ImageColor::PlaneBackground: return planeBackgroundColor;
        case ImageColor::ButtonBackground: return buttonBackgroundColor;
        default: return engine::Color::white();
    }
}
