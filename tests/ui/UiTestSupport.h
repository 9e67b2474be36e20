#pragma once
// The fixture of the UI toolkit tests: a headless 540 x 960 Host (fresh world, fixed 1/60 s steps), every log line
// recorded, the game's log at debug level, the toolkit's prefabs registered, the scenes 3 to 5 as empty scenes, and
// the toolkit's shared switches and hooks back at their defaults.
#include "support/LogRecorder.h"
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Helper/QuitGame.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvOverlayPrefabs.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/PackOffer.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

using LogLines = testsupport::LogRecorder;

class UiTest : public ::testing::Test {
protected:
    static constexpr int FPS = 60;

    UiTest() {
        ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
        ZorvDialogPrefabs::Register();
        ZorvOverlayPrefabs::Register();
        for (int index = 3; index <= 5; ++index) {
            engine::SceneRegistry::Register(index, "Scene" + std::to_string(index), [] {});
        }
        TouchScroller::Enabled = true;
        TouchScroller::EnableFlip = true;
        TouchScroller::OnTouchScrollEnabled.Clear();
        QuitGame::remoteDevUrl = nullptr;
        QuitGame::openUrl = nullptr;
        QuitGame::amazonDevPage.clear();
        PackOffer::capOfLife = nullptr;
        PackOffer::setPackSeen = nullptr;
        PackOffer::setTheme = nullptr;
    }
    ~UiTest() override { ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO; }

    /// Steps whole frames for `seconds` of the fixed 1/60 s clock.
    void StepSeconds(double seconds) { host.Step(static_cast<int>(std::lround(seconds * FPS))); }

    /// The foundation services the toolkit leans on: the throttled tick and the delay host.
    void StartServices() {
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
    }

    /// A root canvas over the test screen laid out for the 1080 x 1920 reference (scale 0.5 on 540 x 960).
    static engine::Canvas* ReferenceCanvas(const std::string& name, int order = 0) {
        return UiBuilder::CreateCanvas(name, engine::Canvas::DEFAULT_LAYER, order);
    }

    /// The screen point at the centre of a UI rectangle (pixels, origin bottom-left).
    static engine::Vec2 CenterOf(const engine::Component* c) {
        return engine::RectTransform::Of(c)->WorldRect().center();
    }
    static engine::Vec2 CenterOf(const engine::GameObject* go) {
        return engine::RectTransform::Of(go)->WorldRect().center();
    }

    /// A tap at the centre of a UI element (press in one frame, release in the next).
    void Tap(const engine::Component* c) { input.Tap(CenterOf(c)); }
    void Tap(const engine::GameObject* go) { input.Tap(CenterOf(go)); }

    LogLines log;
    engine::testing::Host host;
    engine::testing::InputDriver input{host};
};

}  // namespace ui_test
