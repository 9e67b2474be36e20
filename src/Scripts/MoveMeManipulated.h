#pragma once
// An icon that swoops along a curve to its destination: it fades in after a wait, flies a cubic curve bent by
// `manipulate`, plays its sound on arrival, reports the arrival and (by default) fades out and is gone. The map's
// life that flies to the play button and the victory's life icon use it. Disabling it stops the flight and its
// report.
#include <functional>

#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

class MoveMeManipulated : public engine::Component {
public:
    engine::Ref<engine::Transform> destination;
    float travelTime = 1.0f;
    /// Wait before the fade-in.
    float delay = 0.0f;
    /// Added to the destination for the curve's first control point.
    engine::Vec3 manipulate{};
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::AudioSource> audioSource;
    float showTime = 0.4f;
    float closeTime = 0.3f;
    bool destroyOnReach = true;
    bool autoShow = false;

    /// The flight (scaled time); `onComplete` runs on arrival, before the fade-out ends.
    void Show(std::function<void()> onComplete);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fly(std::function<void()> onComplete);
    void Arrive(std::function<void()> onComplete);
};
