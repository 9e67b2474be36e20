#pragma once
// Swings its object to and fro around the angle it had on its first frame: `rotationSpeed` degrees a second of real
// time up to +-`maxRotation` (0: turns on without end), about the screen axis (Z) or, for a card-like turn, about the
// vertical axis (Y, drawn in 2D as the cosine of the angle on the width). With `lifeTime` it stops after that many
// seconds of real time from enabling.
#include <optional>

#include "engine/core/Component.h"

class RotatePendulum : public engine::Component {
public:
    enum class RotationAxis { Y = 0, Z = 1 };

    std::optional<float> lifeTime;
    float rotationSpeed = 2.0f;
    float maxRotation = 10.0f;
    RotationAxis rotationAxis = RotationAxis::Z;
    float angleTilt = 0.0f;
    bool isIncreasing = true;
    float initialAngle = 0.0f;
    float startTime = 0.0f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Apply();
    float baseScaleX_ = 1.0f;
};
