/*
 * Turns the local radius and offset into a scaled circle definition, which the base class
 * completes and builds.
 */
#include "engine/components/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void CircleCollider2D::SetRadius(float r) {
    if (r <= 0.0f || r == radius_) return;
    radius_ = r;
    Refresh();
}

CircleColliderDef CircleCollider2D::ShapeDef() const {
    CircleColliderDef def;
    const Vec3 s = transform()->lossyScale();
    // Absolute values keep a mirrored scale usable: radius 0.5 at scale (-2, 1) gives 1.
    def.radius = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
    def.offset = {offset().x * s.x, offset().y * s.y};
    return def;
}

}  // namespace engine
