#pragma once
// One tier box of the event screen: the tier's pictures, its reward list, and either the locked look or the claim
// (free tier) or buy (paid tier) button. A tap disables the button at once, so two claims never overlap; a failed
// or cancelled purchase makes it tappable again.
#include <string>
#include <vector>

#include "EndlessTreasure/ET_Constants.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
class PlaneTweener;
class ZorvText;
namespace Zorv {
class ZorvButtonInteractable;
}

namespace EndlessTreasure {

class ET_Box_ChestUI;

class ET_Box : public engine::Component {
public:
    /// The tier shown (set by SetData).
    ET_Constants::TreasureBoxData rewardData;
    engine::Ref<ET_Box_ChestUI> chestPanel;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<PlaneTweener> infoBox;
    engine::Ref<engine::Image> OuterBg;
    engine::Ref<engine::Image> GiftBg;
    engine::Ref<engine::Image> GiftIcon;
    std::string outerBg;
    std::string giftBg;
    /// Indexed by a free tier's BgId.
    std::vector<std::string> giftIcons;
    std::string paidRewardOuterBg;
    std::string paidRewardGiftBg;
    std::string paidRewardGiftIcon;
    engine::Ref<ZorvText> priceTxt;
    engine::Ref<engine::GameObject> lockedBtn;
    engine::Ref<engine::GameObject> lockedTxt;
    engine::Ref<engine::GameObject> lockedIcon;
    /// The claim or buy button.
    engine::Ref<engine::GameObject> unlockedBtn;
    /// Where the tier's rewards start their flight, one per reward in table order.
    std::vector<engine::Ref<engine::Transform>> claimedRewardPositions;

    /// Binds the tier; `isMoving` changes nothing.
    void SetData(const ET_Constants::TreasureBoxData& data, bool isLocked, bool isMoving = false);
    void Hide();
    void OnClaimBtnClick();
    /// The purchase of this box's product failed or was cancelled.
    void OnBuyFailed();
    void showInfo();
    void closeInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Zorv::ZorvButtonInteractable* ClaimButton() const;
};

}  // namespace EndlessTreasure
