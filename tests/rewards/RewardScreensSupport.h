#pragma once
// The fixture of the reward screens seen on the map: the map tests' headless game over the real assets, with
// taps on UI elements, a press held on one, and pictures saved under the build folder (reward-screens/).
#include <string>

#include "map/MapTestSupport.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/ui/RectTransform.h"

namespace rewards_test {

class RewardScreensTest : public map_test::MapTest {
protected:
    /// The throttled tick that the launch brings up.
    RewardScreensTest() { Zorv::ZorvUpdateManager::Instance(); }

    /// The screen point at the centre of a UI element (pixels, origin bottom-left).
    static engine::Vec2 CenterOf(const engine::GameObject* go) {
        return engine::RectTransform::Of(go)->WorldRect().center();
    }
    /// A tap at the centre of a UI element (press in one frame, release in the next).
    void Tap(const engine::GameObject* go) {
        input.Tap(CenterOf(go));
        host.Step();
    }
    /// A finger held on the element's centre for `seconds` of real time, then lifted.
    void Hold(const engine::GameObject* go, float seconds) {
        input.MouseDown(CenterOf(go));
        Wait(seconds);
        input.MouseUp(CenterOf(go));
        host.Step();
    }
    /// The object at `path` under the map's screen canvas, or null.
    static engine::GameObject* OnScreen(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("MapUI");
        if (canvas == nullptr) return nullptr;
        engine::Transform* found = canvas->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    std::string Shot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("reward-screens") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
        return path;
    }
};

}  // namespace rewards_test
