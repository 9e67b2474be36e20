/*
 * Reads touches by index behind one bounds check, so an index below zero or at or past the current
 * touch count gives a zero vector or false and is not passed on to the engine.
 */
#include "ZorvLib/Lib/UI/Touch/ZorvTouchInput.h"

#include "engine/input/Input.h"

namespace {

// With two touches down, 0 and 1 pass while 2 and -1 fail.
bool Has(int i) { return i >= 0 && i < engine::Input::touchCount(); }

}  // namespace

bool ZorvTouchInput::IsTouch() { return engine::Input::touchCount() > 0; }

engine::Vec2 ZorvTouchInput::GetTouchPosition(int i) {
    return Has(i) ? engine::Input::GetTouch(i).position : engine::Vec2{};
}

engine::Vec2 ZorvTouchInput::GetTouchDelta(int i) {
    return Has(i) ? engine::Input::GetTouch(i).deltaPosition : engine::Vec2{};
}

bool ZorvTouchInput::IsTouchStart(int i) {
    return Has(i) && engine::Input::GetTouch(i).phase == engine::TouchPhase::Began;
}

bool ZorvTouchInput::IsTouchMoved(int i) {
    return Has(i) && engine::Input::GetTouch(i).phase == engine::TouchPhase::Moved;
}

bool ZorvTouchInput::IsTouchEnded(int i) {
    return Has(i) && engine::Input::GetTouch(i).phase == engine::TouchPhase::Ended;
}
