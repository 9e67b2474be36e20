#pragma once
// A gate on the map path at the start of a region (gate 0 before level 21, gate i before level 21 + 20 i). The
// first gate the player has not passed is closed by a wall; the gate whose level was just unlocked shows the
// wall, and 2 s after the map starts replaces it by its opening. Passed gates show only their arch. The look is
// decided once, when the gate starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class GateItem : public engine::Component {
public:
    /// Seconds after the gate starts until its opening replaces the wall.
    static constexpr float OPEN_DELAY = 2.0f;
    static constexpr const char* OPENING_PREFAB = "GateOpening";

    /// Index of this gate among the unlock tables' gate levels (set by the scene).
    int myIndex = 0;
    /// The wall while it stands, and the opening once cloned.
    engine::Ref<engine::GameObject> wall;
    engine::Ref<engine::GameObject> openingObject;

protected:
    void Start() override;

private:
    engine::Steps ShowGate();
};
