/*
 * Shows the log tail in an ImGui window through a drawer that is registered only between Show and
 * Hide. Each frame Draw first handles the controls, which may change the filter, the level or the
 * tail, and then calls Refresh, which rebuilds the filtered copy in shown_ only if one of these or
 * the log has changed. The rows are drawn from that copy, so the tail's lock is not held while
 * drawing.
 */
#include "tester/TesterTool/DebugConsoleManager.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>

#include "engine/core/Ascii.h"
#include "engine/core/GameObject.h"
#include "tester/ImGuiLayer.h"
#include "tester/TesterTool/TesterFonts.h"
#include "tester/TesterTool/TesterWindowLayout.h"

namespace {

// The order must match the entries of the level combo in Draw, which uses its index to look up
// this array.
constexpr std::array<engine::LogLevel, 5> LEVELS = {engine::LogLevel::Debug, engine::LogLevel::Info,
                                                     engine::LogLevel::Warning, engine::LogLevel::Error,
                                                     engine::LogLevel::Exception};

ImVec4 LevelColour(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return {0.65f, 0.65f, 0.65f, 1.0f};
        case engine::LogLevel::Warning: return {1.0f, 0.85f, 0.3f, 1.0f};
        case engine::LogLevel::Error:
        case engine::LogLevel::Exception: return {1.0f, 0.45f, 0.4f, 1.0f};
        default: return {0.95f, 0.95f, 0.95f, 1.0f};
    }
}

// Tries every start at which the part still fits: a part of 3 in a text of 10 is compared at 0 to
// 7. An empty part matches everything, which is how an empty filter lets all lines through.
bool ContainsIgnoreCase(const std::string& text, const std::string& part) {
    if (part.empty()) return true;
    if (part.size() > text.size()) return false;
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (engine::Ascii::EqualsIgnoreCase(std::string_view(text).substr(i, part.size()), part)) return true;
    }
    return false;
}

}  // namespace

DebugConsoleManager* DebugConsoleManager::Find() { return engine::FindObjectOfType<DebugConsoleManager>(); }

// Looks for a living console first, so repeated calls share one object and its filter settings.
DebugConsoleManager* DebugConsoleManager::Ensure() {
    if (DebugConsoleManager* console = Find()) return console;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<DebugConsoleManager>();
}

void DebugConsoleManager::Open() { Ensure()->Show(); }

void DebugConsoleManager::Awake() {
    // Whoever adds the console to an object of a scene still gets one that outlives the scene.
    if (gameObject()->transform()->parent() == nullptr) engine::Object::DontDestroyOnLoad(gameObject());
    // Only the first Start registers a listener. The tail is shared and OnDestroy leaves it
    // running, so a console made later still finds the lines logged in between.
    tester::LogTail::Shared().Start();
}

// The registered drawer captures this, so it has to be removed before the component goes away.
void DebugConsoleManager::OnDestroy() { Hide(); }

void DebugConsoleManager::Show() {
    visible_ = true;
    stickToBottom_ = true;
    // A drawer_ of -1 means none is registered; the test keeps a second Show from drawing the
    // window twice.
    if (drawer_ < 0) drawer_ = tester::ImGuiLayer::Add(this, [this] { Draw(); });
}

void DebugConsoleManager::Hide() {
    visible_ = false;
    // While a drawer is registered every frame is drawn whole; a closed console costs nothing.
    if (drawer_ >= 0) tester::ImGuiLayer::Remove(drawer_);
    drawer_ = -1;
}

bool DebugConsoleManager::Passes(const tester::LogTailLine& line) const {
    return line.level >= minLevel && ContainsIgnoreCase(line.text, filter);
}

void DebugConsoleManager::Refresh() {
    // The version is read before the snapshot is taken. A line logged between the two is then
    // already in the copy and merely causes one more rebuild next time; in the other order it
    // could be missed until the next change.
    const uint64_t version = tester::LogTail::Shared().Version();
    if (version == seenVersion_ && filter == seenFilter_ && minLevel == seenLevel_) return;
    seenVersion_ = version;
    seenFilter_ = filter;
    seenLevel_ = minLevel;
    shown_.clear();
    // Snapshot returns a copy, so its lines can be moved out without touching the tail.
    for (tester::LogTailLine& line : tester::LogTail::Shared().Snapshot()) {
        if (Passes(line)) shown_.push_back(std::move(line));
    }
}

// Refreshes by itself, so the answer is current even while the window is closed and nothing draws.
std::vector<tester::LogTailLine> DebugConsoleManager::VisibleLines() {
    Refresh();
    return shown_;
}

// Clearing raises the tail's version, so shown_ empties at the next Refresh.
void DebugConsoleManager::ClearLog() { tester::LogTail::Shared().Clear(); }

void DebugConsoleManager::Draw() {
    if (!visible_) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const TesterWindowLayout layout(static_cast<int>(display.x), static_cast<int>(display.y));
    const TesterRect rect = layout.Window();
    // Position and size are set only when the window appears, so the tester can move and resize it
    // while it stays open.
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(rect.x), static_cast<float>(rect.y)), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(rect.w), static_cast<float>(rect.h)), ImGuiCond_Appearing);
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, TesterWindowLayout::SCROLLBAR_SIZE);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.06f, 0.06f, 0.08f, 0.97f));
    bool open = true;
    const TesterFonts::Scope font(layout.ControlFontSize(3));
    if (ImGui::Begin(WINDOW_TITLE, &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        const TesterFonts::Scope lines(layout.ControlFontSize(3));
        const float rowH = layout.RowHeight() * 0.6f;
        if (ImGui::Button("Close", ImVec2(0, rowH))) open = false;
        ImGui::SameLine();
        if (ImGui::Button("Clear", ImVec2(0, rowH))) ClearLog();
        ImGui::SameLine();
        int level = static_cast<int>(std::find(LEVELS.begin(), LEVELS.end(), minLevel) - LEVELS.begin());
        ImGui::SetNextItemWidth(ImGui::GetFontSize() * 6.0f);
        // Entries are separated by zero bytes, and the literal's own terminator ends the list.
        // Choosing Warning gives index 2 and so LEVELS[2].
        if (ImGui::Combo("##level", &level, "Debug\0Info\0Warning\0Error\0Exception\0")) {
            minLevel = LEVELS[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(LEVELS.size()) - 1))];
        }
        ImGui::SameLine();
        ImGui::SetNextItemWidth(-1.0f);
        ImGui::InputTextWithHint("##filter", "filter", &filter);

        // Comes after the controls so that a new filter, level or Clear already shows in this
        // frame.
        Refresh();
        ImGui::BeginChild("##lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
        // Only the rows in view are submitted, which keeps a full tail of 2000 lines cheap. The
        // clipper needs rows of equal height; LogTail::Add ensures this by turning line breaks
        // into blanks.
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(shown_.size()));
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                const tester::LogTailLine& line = shown_[static_cast<size_t>(i)];
                ImGui::PushStyleColor(ImGuiCol_Text, LevelColour(line.level));
                // Log text may contain percent signs, so it must not go through a formatting call.
                ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
                ImGui::PopStyleColor();
            }
        }
        // New lines keep the view at the bottom unless the tester scrolled up to read.
        if (stickToBottom_ || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        // The jump asked for by Show is needed once; from then on the scroll position alone
        // decides.
        stickToBottom_ = false;
        ImGui::EndChild();
    }
    // ImGui requires End even when Begin returns false, so it stands outside the block, followed
    // by the pops that match the pushes above.
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    if (!open) Hide();
}
