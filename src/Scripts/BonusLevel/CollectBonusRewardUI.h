#pragma once
// The collect screen of the bonus levels' rewards: the gems in the coin group, each booster kind in a booster
// group of its own (a second bonus level may have brought another kind), each with its bonus picture and count.
#include <vector>

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

class ResolutionSpacing;
class ZorvText;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class CollectBonusRewardUI : public Zorv::ZorvUpdater {
public:
    /// One reward's group: its holder, the base and item pictures and the count.
    struct Group {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> baseImg;
        engine::Ref<engine::Image> itemImg;
        engine::Ref<engine::Text> countTxt;
    };

    Group coinGroup;
    /// The booster groups in order; the first reward of a booster kind fills the first free one.
    std::vector<Group> boosterGroups;
    engine::Ref<ZorvText> timerText;
    /// Lays the shown groups out once they are filled.
    engine::Ref<ResolutionSpacing> layout;

    void Show(const std::vector<GiftManager::GiftReward>& rewards);

    /// Groups filled by the last Show (tests).
    int filledGroups = 0;
};
