#pragma once
// Opens the map's unlock announcements for a random character, baby bird, dragon or animal, and the photo share
// screen, from five buttons at the right edge.
#include <string>

#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class TestUnlockUI : public engine::Component {
public:
    void Photo();
    /// Each answers the name of what it announced.
    std::string Witches();
    std::string BabyBird();
    std::string Dragon();
    std::string AnimalsButton();

protected:
    void Awake() override;

private:
    ScopedDrawer buttons;
};

}  // namespace tester
