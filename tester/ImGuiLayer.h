#pragma once
// tester::ImGuiLayer: Dear ImGui drawn over the game's own frame, for the tester window, the console and the test
// scenes. Each drawer is a function that makes ImGui calls; it runs once a frame while its owner is active. While
// the pointer is over an ImGui window the game does not see it, and while ImGui takes typing the game sees no keys.
#include <functional>

namespace engine {
class Component;
class App;
}  // namespace engine

namespace tester {

class ImGuiLayer {
public:
    ImGuiLayer() = delete;

    /// Adds a drawer; `owner` may be null (a drawer of the whole run). A drawer whose owner is destroyed is dropped,
    /// and one whose owner is inactive or disabled is skipped. Returns its id for Remove.
    static int Add(engine::Component* owner, std::function<void()> draw);
    static void Remove(int id);
    /// Drawers still registered (after dropping those whose owner is gone).
    static int Count();
    /// Makes every App from now on start the layer (tester::Install calls it).
    static void InstallForEveryApp();
    /// Whether the running App has the layer up.
    static bool Ready();
    /// Frames the layer has drawn in this App (tests).
    static int FramesDrawn();
};

}  // namespace tester
