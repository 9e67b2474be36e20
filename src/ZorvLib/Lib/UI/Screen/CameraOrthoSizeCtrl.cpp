/*
 * Awake decides whether this screen qualifies, picks the camera and sets its half-height.
 * UpdateOrthoSize starts from `baseOrthoSize` each time, so repeated calls do not add up.
 */
#include "ZorvLib/Lib/UI/Screen/CameraOrthoSizeCtrl.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"

using Zorv::ZorvUILib;

float CameraOrthoSizeCtrl::OrthoSizeFor(float base, int width, int height) {
    if (width <= 0 || height <= 0) return base;
    // With a base of 4, 1080 x 1920 stays at about 4, while 1125 x 2436 gives 4 x 2.165 /
    // 1.777778, about 4.87.
    return base * (static_cast<float>(height) / static_cast<float>(width)) / BASE_ASPECT;
}

void CameraOrthoSizeCtrl::Awake() {
    ZorvUILib::GetMyLerpResolution(false);
    const bool tallest = ZorvUILib::ScreenAspectRatio() == ZorvUILib::ARRange::MORE_IPHONE;
    if (!ZorvUILib::IsIphoneX() && !(tallest && forceCameraUpdate)) return;
    if (useMainCamera) camera = engine::Camera::main();
    UpdateOrthoSize();
}

void CameraOrthoSizeCtrl::UpdateOrthoSize() {
    if (!camera) return;
    const ZorvUILib::ScreenSize screen = ZorvUILib::Screen();
    camera->SetOrthographicSize(OrthoSizeFor(baseOrthoSize, screen.width, screen.height));
}
