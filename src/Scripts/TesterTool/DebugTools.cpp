/*
 * Assembles a scene's hidden debug object and keeps the list of extra content for it. AddContent
 * edits a list shared by the whole run, and Build reads it, so content registered after a Build
 * appears only in the next one. Build makes the canvas and the object, adds the readouts, runs the
 * registered fills in order and hands the result to the one ZorvTesterTool.
 */
#include "Scripts/TesterTool/DebugTools.h"

#include <exception>
#include <utility>
#include <vector>

#include "Scripts/TesterTool/EnableTesterBtn.h"
#include "Scripts/TesterTool/FPSDisplay.h"
#include "Scripts/TesterTool/RamDisplay.h"
#include "Scripts/TesterTool/ResolutionDisplay.h"
#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
// One line of small digits (canvas units of the 1080-wide reference: 13 px on a 540-wide window), on a dark band
// so that it reads over the sky, the sea and the board alike. No part of it takes a touch.
constexpr float STRIP_HEIGHT = 40.0f;
constexpr float STRIP_PADDING = 12.0f;
constexpr int READOUT_FONT_SIZE = 26;
constexpr float FPS_WIDTH = 190.0f;
constexpr float RAM_WIDTH = 190.0f;
constexpr float RESOLUTION_WIDTH = 170.0f;

Color StripBand() { return {0.0f, 0.0f, 0.0f, 0.55f}; }

struct Content {
    std::string name;
    DebugTools::Fill fill;
};

// Made on first use, so AddContent works even when called during static initialisation.
std::vector<Content>& Contents() {
    static std::vector<Content> contents;
    return contents;
}

// Adds one label with its Readout component and moves x to where the next starts: 12, then 202,
// then 392. The text goes on before the readout, which looks for it on its own object.
template <class Readout>
void AddReadout(engine::Transform* strip, const char* name, float& x, float width) {
    auto* rect = UiBuilder::Rect(name, strip, TOP_LEFT, TOP_LEFT, {x, 0.0f}, {width, STRIP_HEIGHT});
    engine::Text* label = UiBuilder::AddText(rect->gameObject(), "", UiBuilder::NUMBER_FONT, READOUT_FONT_SIZE,
                                             Color::white(), engine::TextAnchor::MiddleLeft, 2.0f);
    label->SetWordWrap(false);
    rect->gameObject()->AddComponent<Readout>();
    x += width;
}

void Readouts(engine::Transform* tools) {
    // 24 of padding plus 190, 190 and 170 makes 574; a new readout must add its width here too.
    const float width = STRIP_PADDING * 2.0f + FPS_WIDTH + RAM_WIDTH + RESOLUTION_WIDTH;
    auto* strip = UiBuilder::Rect("Readouts", tools, TOP_LEFT, TOP_LEFT, {0.0f, 0.0f}, {width, STRIP_HEIGHT});
    UiBuilder::AddImage(strip->gameObject(), "", StripBand(), false)->SetRaycastTarget(false);
    float x = STRIP_PADDING;
    AddReadout<FPSDisplay>(strip, "FPSDisplay", x, FPS_WIDTH);
    AddReadout<RamDisplay>(strip, "RamDisplay", x, RAM_WIDTH);
    AddReadout<ResolutionDisplay>(strip, "ResolutionDisplay", x, RESOLUTION_WIDTH);
}

ZorvTesterTool* RunTool() {
    if (ZorvTesterTool::HasInstance()) return ZorvTesterTool::Instance();
    // A root object: it stays for the whole run, so the status it holds survives every scene change.
    return engine::GameObject::Create("ZorvTesterTool")->AddComponent<ZorvTesterTool>();
}

}  // namespace

void DebugTools::AddContent(std::string name, Fill fill) {
    auto& contents = Contents();
    for (auto it = contents.begin(); it != contents.end(); ++it) {
        if (it->name != name) continue;
        if (fill) {
            it->fill = std::move(fill);
        } else {
            // Erasing invalidates the iterator, so the loop must not go on; the return below ends
            // it.
            contents.erase(it);
        }
        return;
    }
    if (fill) contents.push_back({std::move(name), std::move(fill)});
}

engine::GameObject* DebugTools::Build() {
    engine::Canvas* canvas = UiBuilder::CreateCanvas(CANVAS_NAME, engine::Canvas::BLOCKABLE_LAYER, CANVAS_ORDER);
    engine::GameObject* tools = UiBuilder::Stretch(OBJECT_NAME, canvas->transform())->gameObject();
    // Hidden before anything is added, so the readouts and fills are attached to an inactive
    // object.
    tools->SetActive(false);
    Readouts(tools->transform());
    // A copy: a fill may register more content.
    const std::vector<Content> contents = Contents();
    for (const Content& content : contents) {
        // A fill that throws a standard exception is logged and the next ones still run, so one
        // bad entry doesn't cost the scene its tools.
        try {
            content.fill(*tools);
        } catch (const std::exception& e) {
            engine::Log::Error("DebugTools: the content \"" + content.name + "\" failed to build: " + e.what());
        }
    }
    // The tool outlives the scene, so each Build gives it the new object in place of the previous
    // one.
    RunTool()->SetDebugConsole(tools);
    return tools;
}

engine::GameObject* DebugTools::AddTesterButton(engine::Transform* parent, engine::Vec2 corner, engine::Vec2 size) {
    engine::GameObject* area = UiBuilder::Rect("EnableTesterBtn", parent, corner, corner, {0.0f, 0.0f}, size)->gameObject();
    // Invisible, yet it takes the touch.
    UiBuilder::AddImage(area, "", Color{0.0f, 0.0f, 0.0f, 0.0f}, false);
    area->AddComponent<EnableTesterBtn>();
    return area;
}
