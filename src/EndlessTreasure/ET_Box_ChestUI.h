#pragma once
// A tier box's reward list: one slot per reward (icon and "Nx"), the second row shown only for three or four.
#include <vector>

#include "EndlessTreasure/ET_Constants.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ZorvText;

namespace EndlessTreasure {

class ET_Box_ChestUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> infoObjRewards;
    std::vector<engine::Ref<ZorvText>> infoObjRewardsTxt;
    std::vector<engine::Ref<engine::Image>> infoObjRewardsIcon;
    /// rows[1] is the second row of rewards.
    std::vector<engine::Ref<engine::GameObject>> rows;

    void SetData(const ET_Constants::TreasureBoxData& data);
    /// Hides every slot.
    void Reset();
};

}  // namespace EndlessTreasure
