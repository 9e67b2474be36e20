#pragma once
// A component that writes every hook it receives into one journal ("label:Hook"), with optional actions per
// hook, so that tests can assert exact sequences.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace enginetest {

class Journal {
public:
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Clear() { Lines().clear(); }
    static void Write(std::string line) { Lines().push_back(std::move(line)); }
    /// Lines of one label (prefix "label:").
    static std::vector<std::string> Of(const std::string& label) {
        std::vector<std::string> out;
        for (const auto& l : Lines()) {
            if (l.rfind(label + ":", 0) == 0) out.push_back(l);
        }
        return out;
    }
};

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "R") : label(std::move(label)) {}

    std::string label;
    int setBeforeAwake = 0;  // builders set this; Awake records what it saw
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        Journal::Write(label + ":Pause(" + (paused ? "true" : "false") + ")");
    }
    void OnApplicationQuit() override { Journal::Write(label + ":Quit"); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& action) {
        Journal::Write(label + ":" + hook);
        if (action) action(*this);
    }
};

/// Collects log lines at or above a level while alive.
class LogCapture {
public:
    explicit LogCapture(engine::LogLevel min = engine::LogLevel::Warning) {
        id_ = engine::Log::AddListener([this, min](const engine::LogEntry& e) {
            if (e.level >= min) lines.push_back(e.text);
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace enginetest
