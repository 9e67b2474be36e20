#pragma once
// The test switch of the economy tuning, stored under the plain key "test": a button at the top left shows "TEST"
// or "REAL" and flips it, opening every level up to 20000 on the way. It floods the settings store, so it acts only
// on a data folder of the test scenes' own (see TestScenes::MayWipeStore).
#include <string>

#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class TestButton : public engine::Component {
public:
    static constexpr const char* PP_KEY = "test";
    static constexpr int LAST_LEVEL = 20000;

    /// The scene's value, and the stored one once started.
    bool isTest = false;

    /// "TEST" while the switch is on, "REAL" while it is off.
    std::string Label() const { return isTest ? "TEST" : "REAL"; }
    /// The button: flips the switch, opens the levels and applies. False (logged) on a player's data folder.
    bool Press();
    /// Sets the economy tuning's switch and stores it.
    void Apply();
    /// The daily cache-busting helper over three test addresses; the results are not kept.
    void UrlParamTest();

protected:
    void Awake() override;
    void Start() override;

private:
    ScopedDrawer button;
};

}  // namespace tester
