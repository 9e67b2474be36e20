#pragma once
// The fixture of the text tests: a headless Host (fresh world, settings store and singleton state), every log
// line recorded, a device language the test chooses, and helpers that build labels on a canvas.
#include <gtest/gtest.h>

#include <string>

#include "Localization/Localization.h"
#include "ZorvLib/Core/ZorvSingletonRegistry.h"
#include "ZorvLib/Lib/Localization/SystemLanguage.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TestScopes.h"

namespace text_test {

using Id = Localization::rowIds;

class TextFixture : public ::testing::Test {
protected:
    TextFixture() {
        SystemLanguage::SetSource([this] { return deviceLanguage; });
    }
    ~TextFixture() override { SystemLanguage::SetSource({}); }

    /// Brings the text runtime up as the launch does.
    TextStrings* Start() { return TextStrings::Instance(); }

    /// The runtime of the next start: the singleton state of a new run, the settings store kept.
    TextStrings* Restart() {
        if (TextStrings::HasInstance()) engine::Object::DestroyImmediate(TextStrings::Instance()->gameObject());
        Zorv::ZorvSingletonRegistry::ResetAll();
        return TextStrings::Instance();
    }

    /// A root canvas laid out for a 540 x 960 screen at scale 1.
    engine::Transform* Canvas() {
        if (canvas_ == nullptr) {
            engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
            go->AddComponent<engine::Canvas>();
            auto* scaler = go->AddComponent<engine::CanvasScaler>();
            scaler->SetUiScaleMode(engine::ScaleMode::ConstantPixelSize);
            canvas_ = go->transform();
        }
        return canvas_;
    }

    /// An object under the canvas with an engine label of `size` canvas units; `active` false builds it hidden.
    engine::GameObject* Label(const std::string& name, engine::Vec2 size = {300.0f, 60.0f}, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, Canvas(), active);
        engine::RectTransform::Of(go)->SetSizeDelta(size);
        go->AddComponent<engine::Text>();
        return go;
    }

    /// Lines of one level that contain `fragment`.
    int Count(engine::LogLevel level, const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log.Texts(level)) n += line.find(fragment) != std::string::npos;
        return n;
    }

    std::string deviceLanguage = "English";
    foundation_test::LogRecorder log;
    engine::testing::Host host;

private:
    engine::Transform* canvas_ = nullptr;
};

}  // namespace text_test
