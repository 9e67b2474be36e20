#pragma once
// engine::Toggle: an on/off switch. A click while interactable flips it; onValueChanged fires only when the
// value really changes (never for setting the value it already has). The graphic (a check mark) shows while on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the value; onValueChanged fires when it changed.
    void SetIsOn(bool on);
    /// Sets the value without notifying.
    void SetIsOnWithoutNotify(bool on);
    /// The graphic shown while on (hidden while off); may be null.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace engine
