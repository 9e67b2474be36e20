#pragma once
// The in-game debug console of the tester build: a window over the game with the engine log's recent lines
// (tester::LogTail), a filter by text and by level, and a button to empty it. Its object is kept across scene
// changes, so a tester can watch the log while moving from the map into a level. Opened from the tester window,
// closed by its own button or its title bar's cross. It draws only while open.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "tester/TesterTool/LogTail.h"

class DebugConsoleManager : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "DebugConsole";
    static constexpr const char* WINDOW_TITLE = "Console";

    /// The console of this run, created (on a root object kept across scenes) when there is none yet.
    static DebugConsoleManager* Ensure();
    /// The console, or null when none was made.
    static DebugConsoleManager* Find();
    /// Ensure() and Show().
    static void Open();

    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }

    /// Lines whose text holds this (letter case aside); empty: every line.
    std::string filter;
    /// Lines below this level are left out.
    engine::LogLevel minLevel = engine::LogLevel::Debug;

    /// The lines the console shows now, oldest first.
    std::vector<tester::LogTailLine> VisibleLines();
    /// Whether one line passes the text and level filters.
    bool Passes(const tester::LogTailLine& line) const;
    /// Empties the log tail.
    void ClearLog();

    /// One frame of the window (ImGui).
    void Draw();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    bool visible_ = false;
    int drawer_ = -1;
    uint64_t seenVersion_ = UINT64_MAX;
    std::string seenFilter_;
    engine::LogLevel seenLevel_ = engine::LogLevel::Debug;
    std::vector<tester::LogTailLine> shown_;
    bool stickToBottom_ = true;
};
