#pragma once
// The hidden switch of tester mode: a touch that rests on this area for TapDuration seconds of game time toggles
// it (ZorvTesterTool::TogglePlayerAsTester). One hold toggles once; the next toggle needs a new touch. The count
// runs on scaled frame time, so it never completes while the game's time stands still.
//
// A finger starts the count when it touches the area; a mouse only when it is pressed on it, because a mouse
// hovering over a phone's hidden corner is not a touch.
#include "engine/core/Component.h"
#include "engine/input/EventInterfaces.h"

class EnableTesterBtn : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    /// Seconds a touch must rest to toggle.
    float TapDuration = 3.0f;
    /// A touch rests on the area.
    bool clicking = false;
    /// How long the current touch has rested, seconds.
    float totalDownTime = 0.0f;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void TouchStarts();
    void TouchEnds();
};
