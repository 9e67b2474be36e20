#pragma once
// The value types the component layer and the presentation leaf services share: the core's Vec2, Vec3, Color
// and Rect (engine/core/Math.h), which engine/gfx/GfxMath.h takes over, plus the leaf's IntRect and helpers.
#include "engine/core/Math.h"
#include "engine/gfx/GfxMath.h"
