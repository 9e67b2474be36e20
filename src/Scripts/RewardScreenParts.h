#pragma once
// Building blocks shared by the screens and their map buttons: the anchors and colours every screen is laid out
// with, the frame of a popup screen (its root, window, pop-in tween and close button, made in one order), and for
// the reward screens (magic wheel, quests, streak, rate, free rewards) pictures, labels in the house fonts, text
// buttons and the round map buttons with an icon and a caption strip. Only prefab and scene builders use it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/text/TextSettings.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace Zorv {
class ZorvEscapeButton;
}
class PlaneTweener;
class TableText;
class ZorvText;

/// The anchor points the screens lay their parts out by, and the colours they paint them in.
namespace ScreenConstants {
inline constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
inline constexpr engine::Vec2 TOP{0.5f, 1.0f};
inline constexpr engine::Vec2 BOTTOM{0.5f, 0.0f};
inline constexpr engine::Vec2 LEFT{0.0f, 0.5f};
inline constexpr engine::Vec2 RIGHT{1.0f, 0.5f};
inline constexpr engine::Vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr engine::Vec2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr engine::Color WHITE = engine::Color::white();
/// Prices, rewards and counts that should catch the eye.
inline constexpr engine::Color GOLD = engine::Color::FromBytes(0xff, 0xd8, 0x4a);
}  // namespace ScreenConstants

/// When the parts of a popup screen first wake.
enum class PopupWake {
    /// With the build: the root is awake, and the builder puts it to sleep once its parts are in place
    /// (`PopupFrame::Sleep`) unless a host over it sleeps instead or the screen is meant to show at once.
    WhileBuilt,
    /// At the first opening, with their settings in place: the root is built asleep, and the tween pops the window
    /// in at every opening.
    AtOpening,
};

/// How a popup screen is framed.
struct PopupDef {
    engine::Transform* parent = nullptr;
    /// The root's name; most screens take their prefab's resource name.
    std::string name;
    /// The window, reference canvas units.
    engine::Vec2 size{};
    /// The ribbon title's row; empty for a title the screen sets itself.
    std::string titleRow;
    PopupWake wake = PopupWake::WhileBuilt;
};

/// A popup screen's frame: the root over its dimmed backdrop, the centred window with its ribbon title, and the
/// pop-in tween of the window on the root.
struct PopupFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* window = nullptr;
    PlaneTweener* tweener = nullptr;

    /// The round close button at the window's top right corner, which answers the back key too. Added when called,
    /// so it stands over the window's parts made before it. A tap runs `onTap`, or without one closes the tween.
    Zorv::ZorvEscapeButton* CloseButton(std::function<void()> onTap = {}) const;
    /// Puts the root to sleep now that its parts are in place; answers the root.
    engine::GameObject* Sleep() const;
};

/// A popup frame with the screen's own component, which the builder adds to the root between the window and the
/// tween.
template <class T>
struct ScreenFrame : PopupFrame {
    T* ui = nullptr;
};

class RewardScreenParts {
public:
    RewardScreenParts() = delete;

    static constexpr engine::Vec2 CENTRE = ScreenConstants::CENTRE;

    /// The frame of a popup screen, made as `def` says.
    static PopupFrame Popup(const PopupDef& def);
    /// The same with the screen's component `T` on the root, added before the tween: an awake root enables it
    /// first.
    template <class T>
    static ScreenFrame<T> Screen(const PopupDef& def) {
        ScreenFrame<T> frame;
        static_cast<PopupFrame&>(frame) =
            Frame(def, [&frame](engine::GameObject* root) { frame.ui = root->AddComponent<T>(); });
        return frame;
    }
    /// A tap reaction that runs `screen`'s `fn` while the screen exists.
    template <class T>
    static std::function<void()> Call(T* screen, void (T::*fn)()) {
        return [ref = engine::Ref<T>(screen), fn] {
            if (ref) (ref.get()->*fn)();
        };
    }

    /// A picture that takes no taps, keeping the sprite's aspect.
    static engine::Image* Picture(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    /// A label whose text the code sets, shrinking to fit down to half its size.
    static ZorvText* Label(engine::Transform* parent, const std::string& name, const char* font, int size,
                           engine::Color colour, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                           float outline, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    /// A label showing the table row `row` in the player's language.
    static TableText* RowLabel(engine::Transform* parent, const std::string& name, const std::string& row,
                               const char* font, int size, engine::Color colour, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 box, float outline);
    /// A tappable picture (engine button with press feedback); the caller adds the toolkit button it wants.
    static engine::GameObject* ButtonObject(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    /// The round map button look: the plate, the feature's icon on it ("Icon") and a ribbon caption of row `row`
    /// under it ("Caption/Label"; without a row the label has no text component yet).
    static engine::GameObject* MapButtonObject(engine::Transform* parent, const std::string& name,
                                               std::string_view plate, std::string_view icon, const std::string& row,
                                               engine::Vec2 anchor, engine::Vec2 position);
    /// The map buttons' size, reference canvas units.
    static constexpr float MAP_BUTTON = 150.0f;

private:
    static PopupFrame Frame(const PopupDef& def, const std::function<void(engine::GameObject*)>& beforeTween);
};
