#pragma once
// Switches the text runtime between English, Chinese and French: at random at start, and again from a button
// labelled with the current language code.
#include <string>

#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class LingoText : public engine::Component {
public:
    /// Switches to a random one of "EN", "ZH", "FR" and answers it.
    std::string PickLanguage();

protected:
    void Awake() override;
    void Start() override;

private:
    ScopedDrawer button;
};

}  // namespace tester
