/*
 * Subtracts each frame's turn from the local angle; fmod keeps the stored angle from growing
 * without bound.
 */
#include "ZorvLib/Lib/UI/Image/ZorvSpinner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ZorvSpinner::Update() {
    const float angle = transform()->localRotation() - degreesPerSecond * engine::Time::unscaledDeltaTime();
    transform()->SetLocalRotation(std::fmod(angle, 360.0f));
}
