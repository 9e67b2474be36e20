#pragma once
// The event piggy bank's screen "EventPiggyBankPopup" (its five panels on one window), its map button and its
// coins-added notice, in the house look. The gold bank has its own screen.
namespace engine {
class Transform;
}
class PiggyBankButton;
class PiggyNewCoinsAnim;

class EventPiggyPrefabs {
public:
    EventPiggyPrefabs() = delete;

    /// Files the screen (again replaces it).
    static void Register();
    /// The map button, at the left edge under the gold bank's; it decides its own visibility.
    static PiggyBankButton* BuildMapButton(engine::Transform* canvas);
    /// The coins-added notice, hidden until shown.
    static PiggyNewCoinsAnim* BuildNotice(engine::Transform* canvas);
};
