#pragma once
// Fills the settings store to see how it copes: three buttons along the top wipe the store, then write 1000 keys
// to the protected store, 1000 to the plain store, or 1000 level scores, and log how long it took. It wipes the
// store, so it acts only on a data folder of the test scenes' own (see TestScenes::MayWipeStore).
#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class TestPlayerPrefs : public engine::Component {
public:
    static constexpr int KEYS = 1000;
    static constexpr const char* KEY_PREFIX = "sco";

    /// "Obscured" (protected) or the plain store: wipe, then KEYS random values 1 .. 99. False on a player's folder.
    bool StoreTest(bool isObscured);
    /// "Level": wipe, then random scores 0 .. 99 for levels 0 .. 999. False on a player's folder.
    bool LevelTest();

protected:
    void Awake() override;

private:
    ScopedDrawer buttons;
};

}  // namespace tester
