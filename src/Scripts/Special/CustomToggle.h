#pragma once
// A two-state switch of the settings screens: its on group shows when on, its off group when off, and its UI
// toggle follows; switching raises toggleDelegate unless asked not to.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class CustomToggle : public engine::Component {
public:
    using myToggleEvent = engine::Event<bool>;

    myToggleEvent toggleDelegate;
    engine::Ref<engine::Toggle> myToggle;
    bool toggleState = false;
    engine::Ref<engine::GameObject> OnGroup;
    engine::Ref<engine::GameObject> OffGroup;

    void SetToggle(bool enable) { SetToggle(enable, true); }
    void SetToggle(bool enable, bool invokeDelegate);
    void Toggle() { SetToggle(!toggleState, true); }
    /// Finds the UI toggle on the object when none is set.
    void Check();
};
