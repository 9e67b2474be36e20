#pragma once
// The gold piggy bank's screens as prefabs ("PiggyBankPopup", "PiggyBreakanimation", "PiggyBankInfoPopup" and the
// double-up screen) and its button on the map, with the bank's progress under it.
namespace engine {
class Transform;
}
class GoldPiggyBankButton;

class PiggyBankPrefabs {
public:
    PiggyBankPrefabs() = delete;

    static constexpr const char* INFO_POPUP = "PiggyBankInfoPopup";
    static constexpr const char* DOUBLE_UP = "GoldPiggyBankDoubleUp";

    /// Registers the prefabs (once).
    static void Register();
    /// The map's bank button at the left edge under the way home; registers the prefabs.
    static GoldPiggyBankButton* BuildMapButton(engine::Transform* canvas);
};
