#pragma once
// Building blocks of the app screens' popup panels, in the look of the toolkit's dialogs: a dimmed full-screen
// backdrop that keeps touches off the screen beneath, a window with a ribbon title in the player's language, a
// round close button that also answers the back key, and the pop-in tween. Only prefab and scene builders use it.
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextSettings.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace engine
namespace Zorv {
class ZorvEscapeButton;
}
class PlaneTweener;
class TableText;

class PopupPanels {
public:
    PopupPanels() = delete;

    /// The ink of body texts on the light panel.
    static engine::Color BodyInk();

    /// A full-screen panel root under `parent` with its dimmed backdrop.
    static engine::GameObject* Root(const std::string& name, engine::Transform* parent);
    /// The window centred on `root`, `size` canvas units, with its ribbon title showing row `titleRow`.
    static engine::GameObject* Window(engine::GameObject* root, engine::Vec2 size, const std::string& titleRow);
    /// The round close button at the window's top right corner.
    static Zorv::ZorvEscapeButton* CloseButton(engine::GameObject* window);
    /// The pop-in tween of `window`, on `root` (which it deactivates at the end of every close).
    static PlaneTweener* Tweener(engine::GameObject* root, engine::GameObject* window);
    /// An on/off switch (200 x 100) on `go`'s rectangle: the off picture, the on picture over it, pressed slightly
    /// smaller.
    static engine::Toggle* Switch(engine::GameObject* go);
    /// A label of row `row` in the house body font that follows the language.
    static TableText* RowLabel(engine::GameObject* go, const std::string& row, int size, engine::Color color,
                               engine::TextAnchor alignment, float outline);
};
