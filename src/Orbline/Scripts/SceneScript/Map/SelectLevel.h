#pragma once
// The tappable spot of one level on the map, cloned into its holder when the holder's section is first shown.
// It shows one of four looks: a treasure-box spot, locked, unlocked (number and stars) or current (the highest
// unlocked level, gently pulsing); special levels carry an effect (dragon, witch, or a "power" level that brings
// something new). Friends whose highest level is this one stand above it. A tap on an unlocked level queues its
// play dialog. The look is set once; a later unlock shows on the next map visit.
#include <vector>

#include "Scripts/LevelButtonTheme.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

namespace engine {
class SimpleAnimation;
class SpriteRenderer;
}  // namespace engine
class DravikLBFriendUI;
class LevelStars;
class MapAchievementBox;
class MapLabel;

class SelectLevel : public Zorv::ZorvButtonInteractable {
public:
    /// World radius of the tappable disc around the button (the background's size).
    static constexpr float TAP_RADIUS = 0.46f;

    /// The button is in use (set when cloned).
    bool IsActive = false;
    /// The look of the set it was cloned from.
    LevelButtonTheme theme = LevelButtonTheme::Blue_Button;
    /// Its level.
    int ID = 0;
    /// The level number.
    engine::Ref<MapLabel> MapName;
    /// The star strip.
    engine::Ref<LevelStars> StarContainer;
    /// The clickable part (this object's engine button when unset).
    engine::Ref<engine::Button> btn;
    /// The background.
    engine::Ref<engine::SpriteRenderer> bgroundSprite;
    /// On the background; plays only on the current level.
    engine::Ref<engine::SimpleAnimation> myAnimation;
    /// The box of a treasure-box level, none otherwise.
    engine::Ref<MapAchievementBox> myAchievementBox;
    /// The effect cloned onto the button, none otherwise.
    engine::Ref<engine::GameObject> spawnedEffect;

    /// Sets the button up for `level` (once, right after cloning).
    void SetLevel(int level);
    /// The tap.
    void OnClick() override;
    /// The level is unlocked in the saved progress.
    bool IsUnlocked() const;
    /// Background and effect for the state.
    void SetButtonSprite(bool unlocked, bool isPower);
    /// Clones the treasure box onto this button (once).
    void SpawnAchievementBox();
    /// Draws the friends whose level is this one above the button (again after every friends update).
    void AddFriends();
    /// Places friend marker `index` in the fan above `levelTransform` (beside the player's marker on the player's
    /// level, lower and leaning less, so that both read).
    void SetFriendPosition(DravikLBFriendUI* marker, engine::Transform* levelTransform, int index);
    /// Whether the world point lies on the button.
    bool Hits(engine::Vec2 worldPoint) const;

    /// The pulse clip of the current level's background.
    static constexpr const char* CURRENT_PULSE_CLIP = "CurrentLevelPulse";

protected:
    void OnDestroy() override;

private:
    void RemoveFriendMarkers();
    /// The player's own marker stands on this button (its level is the highest unlocked).
    bool HoldsPlayersMarker() const;
    size_t MaxFriendMarkers() const;
    // The background's scale as the template made it (the pulse of the current level scales around it).
    bool restKnown = false;
    engine::Vec3 backgroundRest{1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> placedFriends;
};
