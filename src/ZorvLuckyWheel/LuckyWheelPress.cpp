/*
 * Passes pointer down and up to the assigned wheel, and ignores both without one.
 */
#include "ZorvLuckyWheel/LuckyWheelPress.h"

namespace Zorv {

void LuckyWheelPress::OnPointerDown(engine::PointerEventData&) {
    if (wheel) wheel->TapDown();
}

void LuckyWheelPress::OnPointerUp(engine::PointerEventData&) {
    if (wheel) wheel->TapUp();
}

}  // namespace Zorv
