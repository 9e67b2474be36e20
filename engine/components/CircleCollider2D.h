#pragma once
// engine::CircleCollider2D: a circle of `radius` (local units, scaled by the larger of the Transform's x and y
// scale) around the object's position plus offset.
#include "engine/components/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    /// Values <= 0 are refused.
    void SetRadius(float r);

protected:
    CircleColliderDef ShapeDef() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
