#pragma once
// A cubic Bezier path through four points.
#include "engine/gfx/GfxMath.h"

namespace engine {

struct BezierPath {
    Vec3 start;
    Vec3 startControl;  ///< pulls the path as it leaves `start`
    Vec3 endControl;    ///< pulls the path as it arrives at `end`
    Vec3 end;

    /// Point at parameter u. Outside 0..1 the cubic is extrapolated, so overshooting easings carry the path on
    /// past its end and back.
    Vec3 Point(float u) const {
        const float v = 1.0f - u;
        const float a = v * v * v, b = 3.0f * v * v * u, c = 3.0f * v * u * u, d = u * u * u;
        return {a * start.x + b * startControl.x + c * endControl.x + d * end.x,
                a * start.y + b * startControl.y + c * endControl.y + d * end.y,
                a * start.z + b * startControl.z + c * endControl.z + d * end.z};
    }
};

}  // namespace engine
