#pragma once
// Tester mode as a release build has it: a headless game on a data folder of the test's own, the remote
// configuration up with its tester flag as the test sets it, and a small screen holding the hidden long-press
// corner and the debug-tools object. A finger rests on the corner for a chosen time; the game can pause, quit and
// start again over the same folder, or die after a pause and start over a copy of what was on disk then.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Marrowby/ConfigDownloader.h"
#include "Scripts/TesterTool/DebugTools.h"
#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "support/GameHost.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"

namespace testermode_test {

namespace fs = std::filesystem;

/// 2024-03-10 12:00:00 UTC.
inline constexpr int64_t START_UTC_MS = 1'710'072'000'000;

class TesterModeTest : public ::testing::Test {
protected:
    static constexpr int FPS = 60;
    /// The corner's centre on the 540 x 960 screen (its 120 canvas units are 60 pixels there).
    static constexpr engine::Vec2 CORNER{30.0f, 30.0f};

    TesterModeTest() { Launch(NewFolder()); }
    ~TesterModeTest() override {
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
        engine::Time::SetTimeScale(1.0f);
        std::error_code ignored;
        for (const fs::path& dir : folders_) fs::remove_all(dir, ignored);
    }

    engine::testing::Host& host() { return *host_; }
    void Step(int frames = 1) { host_->Step(frames); }
    void StepSeconds(double seconds) { host_->Step(Frames(seconds)); }
    static int Frames(double seconds) { return static_cast<int>(std::lround(seconds * FPS)); }

    /// What the backend says of this device: a tester device or not.
    static void Remote(bool tester) { Zorv::ConfigDownloader::Instance()->config.IsTester = tester; }
    static ZorvTesterTool& Tool() { return *ZorvTesterTool::Instance(); }
    engine::GameObject* Tools() const { return tools_.get(); }
    bool ToolsShow() const { return tools_ && tools_->activeSelf(); }

    /// A finger rests on the hidden corner for `seconds`, then lifts.
    void Hold(double seconds) {
        engine::testing::InputDriver input(*host_);
        input.FingerDown(0, CORNER);
        Step(Frames(seconds));
        input.FingerUp(0, CORNER);
        Step();
    }

    /// The app goes to the background: every manager saves, and so does the settings store.
    void Pause() {
        host_->FocusLost();
        Step();
    }
    /// The game quits cleanly and starts again over the same folder, the backend saying the same as before.
    void Restart() {
        const bool remote = ZorvTesterTool::RemoteFlag();
        host_.reset();
        Launch(folders_.back());
        Remote(remote);
    }
    /// The process dies now (nothing more is written); the game starts over what was on disk.
    void Kill() {
        const bool remote = ZorvTesterTool::RemoteFlag();
        const fs::path next = NewFolder();
        fs::copy(folders_[folders_.size() - 2], next, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        host_.reset();
        Launch(next);
        Remote(remote);
    }

    testsupport::LogRecorder log;

private:
    fs::path NewFolder() {
        std::string pattern = (fs::temp_directory_path() / "plinkory-testermode-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        folders_.emplace_back(pattern);
        return folders_.back();
    }

    void Launch(const fs::path& folder) {
        host_ = testsupport::StartGameHost(folder, 540, 960, START_UTC_MS);
        Zorv::ConfigDownloader::Instance();
        engine::Canvas* screen = UiBuilder::CreateCanvas("Screen", engine::Canvas::DEFAULT_LAYER, 0);
        DebugTools::AddTesterButton(screen->transform(), {0.0f, 0.0f}, {120.0f, 120.0f});
        tools_ = DebugTools::Build();
        Step();
    }

    std::vector<fs::path> folders_;
    std::unique_ptr<engine::testing::Host> host_;
    engine::Ref<engine::GameObject> tools_;
};

}  // namespace testermode_test
