/*
 * Scenes register a draw function through ScopedDrawer::Set, and that function calls Button or the
 * inspector pair, which need a running ImGui frame. ScopedDrawer keeps the id that ImGuiLayer::Add
 * returned and gives it back to Remove on Reset, on a second Set and on destruction.
 */
#include "tester/TestScenes/TestSceneGui.h"

#include <imgui.h>

#include <utility>

#include "tester/ImGuiLayer.h"

namespace tester {
namespace {

constexpr ImGuiWindowFlags BARE = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                  ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                  ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus;
// The inspector's share of the screen height, at its bottom.
constexpr float INSPECTOR_HEIGHT_SHARE = 0.22f;

}  // namespace

float TestSceneGui::W() { return ImGui::GetIO().DisplaySize.x; }
float TestSceneGui::H() { return ImGui::GetIO().DisplaySize.y; }

bool TestSceneGui::Button(const std::string& id, const std::string& label, float left, float top, float width,
                          float height) {
    ImGui::SetNextWindowPos(ImVec2(left, top));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    // ImGui's default padding would push the button inwards, and its default minimum size would
    // enlarge a small window beyond the rectangle.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));
    const std::string window = "##" + id;
    bool pressed = false;
    if (ImGui::Begin(window.c_str(), nullptr, BARE)) {
        // ImGui hides the text after the ## but counts it in the widget's identity:
        // "TEST##TestButton" shows TEST.
        pressed = ImGui::Button((label + "##" + id).c_str(), ImVec2(width, height));
    }
    ImGui::End();
    // Must match the two pushes above, or the changed style would leak into later windows.
    ImGui::PopStyleVar(2);
    return pressed;
}

bool TestSceneGui::BeginInspector(const std::string& title) {
    // On a screen 1000 pixels high the window is 220 high and starts at 780.
    const float height = H() * INSPECTOR_HEIGHT_SHARE;
    ImGui::SetNextWindowPos(ImVec2(0.0f, H() - height), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(W(), height), ImGuiCond_Always);
    return ImGui::Begin(title.c_str(), nullptr,
                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                            ImGuiWindowFlags_NoCollapse);
}

void TestSceneGui::EndInspector() { ImGui::End(); }

}  // namespace tester

namespace tester {

void ScopedDrawer::Set(engine::Component* owner, std::function<void()> draw) {
    // Drops an earlier drawer first, so one ScopedDrawer has at most one registered.
    Reset();
    id_ = ImGuiLayer::Add(owner, std::move(draw));
    set_ = true;
}

void ScopedDrawer::Reset() {
    // The flag tells a registered id from the initial 0, and clearing it lets Reset run again
    // without a second Remove.
    if (set_) ImGuiLayer::Remove(id_);
    set_ = false;
}

}  // namespace tester
