#pragma once
// A treasure box on its level's button. Closed while the level is not passed; on the map visit right after the
// level is won it opens (1 s, the opening animation, 1 s) and pays one of its three gem rewards 4 s after the
// opening began; afterwards it stands open. Its animations are clips named as the box table names them, played
// on the box's own picture.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Orbline/Scripts/Utilities/ZorvMapAchievement.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

namespace engine {
class AnimationClip;
class SimpleAnimation;
}  // namespace engine

class MapAchievementBox : public engine::Component {
public:
    /// Seconds from the start of the opening to the reward.
    static constexpr float OPENING_TIME = 4.0f;
    static constexpr const char* PREFAB_NAME = "MapAchievementBox";

    /// Its record; none until initialized.
    std::optional<ZorvMapAchievement> myAchievement;
    /// The clip player of the box picture.
    engine::Ref<engine::SimpleAnimation> skeletonAnimation;
    /// The opening has started during this scene visit.
    bool isOpening = false;
    /// Gems paid by this box during this visit (0 before the reward).
    int paidGems = 0;

    /// Takes the record of `level`, then Refresh.
    void Initialize(int level);
    /// Chooses the look (or starts the opening) from the saved progress and the map's walk target.
    void Refresh();
    /// Plays the named clip on the box, looping or once; nothing when the clip or the player is missing.
    void PlayAnim(const std::string& name, bool loop);
    /// Pays one of the three rewards, picked uniformly, and flies the gems to the counter.
    void GiveReward();

    /// The clips a box can play, by name (the names of the packaged table).
    void AddClip(std::shared_ptr<engine::AnimationClip> clip);
    /// Files the box prefab (PREFAB_NAME): the picture, its clips and this component.
    static void RegisterPrefab();

protected:
    void OnEnable() override;

private:
    engine::Steps waitForOpeningBox();
    std::map<std::string, std::shared_ptr<engine::AnimationClip>> clips;
};
