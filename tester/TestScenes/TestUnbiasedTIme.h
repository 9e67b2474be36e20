#pragma once
// Shows the network-corrected clock: its local time and the same instant in UTC, on two inert buttons.
#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class TestUnbiasedTIme : public engine::Component {
public:
    bool isEnabled = true;

protected:
    void Awake() override;

private:
    ScopedDrawer buttons;
};

}  // namespace tester
