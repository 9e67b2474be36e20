#pragma once
// The debug-tools object of a scene: "DebugTools", under the scene's topmost canvas, hidden until tester mode
// shows it (ZorvTesterTool). It holds the frame-rate, memory and resolution readouts in a thin strip along the
// top-left edge, then whatever the builds add with AddContent (the tester build adds its window and console).
//
//     DebugTools::AddContent("TesterWindow", [](engine::GameObject& tools) { tools.AddComponent<...>(); });
//     DebugTools::Build();   // in a scene builder: the tool (once per run), the canvas and the object
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DebugTools {
public:
    DebugTools() = delete;

    static constexpr const char* OBJECT_NAME = "DebugTools";
    static constexpr const char* CANVAS_NAME = "DebugToolsCanvas";
    /// Above every other canvas of the game, the loading overlay's included.
    static constexpr int CANVAS_ORDER = 32500;

    using Fill = std::function<void(engine::GameObject& debugTools)>;
    /// Registers what every debug-tools object built from now on holds after the readouts, in the order
    /// registered; a second call with the same name replaces the first in its place. An empty fill removes it.
    static void AddContent(std::string name, Fill fill);

    /// Builds the current scene's debug-tools object (hidden) on its own top canvas, makes sure the run's
    /// ZorvTesterTool exists and links the object to it. Answers the object.
    static engine::GameObject* Build();

    /// The hidden long-press area that switches tester mode (EnableTesterBtn) under `parent`: invisible, `size`
    /// canvas units, anchored and pivoted at `corner` of the parent.
    static engine::GameObject* AddTesterButton(engine::Transform* parent, engine::Vec2 corner, engine::Vec2 size);
};
