#pragma once
// Keeps its object's label showing `text`: an edit of the field (here in the scene's inspector) shows at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tester/TestScenes/TestSceneGui.h"

class ZorvText;

namespace tester {

class ZorvTextSetter : public engine::Component {
public:
    std::string text;
    std::string preText;
    engine::Ref<ZorvText> label;

protected:
    void Awake() override;
    void Update() override;

private:
    ScopedDrawer inspector;
};

}  // namespace tester
