/*
 * Pointer events start or clear a hold, and Update adds up its time until it is long enough to
 * toggle tester mode.
 */
#include "Scripts/TesterTool/EnableTesterBtn.h"

#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

void EnableTesterBtn::TouchStarts() {
    totalDownTime = 0.0f;
    clicking = true;
}

void EnableTesterBtn::TouchEnds() {
    totalDownTime = 0.0f;
    clicking = false;
}

void EnableTesterBtn::OnPointerEnter(engine::PointerEventData& data) {
    if (data.pointerId != engine::Input::MOUSE_POINTER_ID) TouchStarts();
}

void EnableTesterBtn::OnPointerExit(engine::PointerEventData&) { TouchEnds(); }

// A finger may already have started the count by entering; pressing sets it back to zero.
void EnableTesterBtn::OnPointerDown(engine::PointerEventData&) { TouchStarts(); }

void EnableTesterBtn::OnPointerUp(engine::PointerEventData&) { TouchEnds(); }

// A hold cut off by disabling is dropped, so it can't resume when the area is enabled again.
void EnableTesterBtn::OnDisable() { TouchEnds(); }

void EnableTesterBtn::Update() {
    if (!clicking) return;
    totalDownTime += engine::Time::deltaTime();
    if (totalDownTime < TapDuration) return;
    clicking = false;
    if (ZorvTesterTool* tool = ZorvTesterTool::Instance()) tool->TogglePlayerAsTester();
}
