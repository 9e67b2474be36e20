#pragma once
// The press and release of the lucky wheel: put on the wheel's picture (a raycast target), it hands the finger's
// down and up to the wheel, wherever the finger is lifted.
#include "ZorvLuckyWheel/LuckyWheel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"

namespace Zorv {

class LuckyWheelPress : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<LuckyWheel> wheel;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace Zorv
