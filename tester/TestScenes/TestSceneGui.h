#pragma once
// The test scenes' buttons, drawn with ImGui at the screen rectangles the scenes give (left, top, width, height in
// window pixels). Each button stands in a bare window of its own, so that it covers exactly its rectangle and the
// game keeps every touch outside it.
#include <functional>
#include <string>

namespace tester {

class TestSceneGui {
public:
    TestSceneGui() = delete;

    /// A button at the rectangle; true on the frame it is pressed. `id` keeps buttons with changing labels apart.
    static bool Button(const std::string& id, const std::string& label, float left, float top, float width,
                       float height);
    /// The screen's width and height in pixels (W and H of the scenes' rectangles).
    static float W();
    static float H();
    /// A small window at the bottom of the screen for a scene's fields and calls; `Begin` true while it is open.
    static bool BeginInspector(const std::string& title);
    static void EndInspector();
};

}  // namespace tester

namespace engine {
class Component;
}

namespace tester {

/// A drawer of the ImGui layer that belongs to a component: made when the component wakes, removed with it.
class ScopedDrawer {
public:
    ScopedDrawer() = default;
    ScopedDrawer(const ScopedDrawer&) = delete;
    ScopedDrawer& operator=(const ScopedDrawer&) = delete;
    ~ScopedDrawer() { Reset(); }

    void Set(engine::Component* owner, std::function<void()> draw);
    void Reset();

private:
    int id_ = 0;
    bool set_ = false;
};

}  // namespace tester
