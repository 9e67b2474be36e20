#pragma once
// Turns debug logging on and says "hello" at debug level; offers the generic dialog and a toast.
#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class Test : public engine::Component {
public:
    /// The generic dialog "myText" / "myTitle" with its close button, time stopped.
    void ShowDialog();
    /// The toast "myToast" for 4 s.
    void ShowToast();

protected:
    void Awake() override;
    void Start() override;

private:
    ScopedDrawer inspector;
};

}  // namespace tester
