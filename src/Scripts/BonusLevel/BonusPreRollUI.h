#pragma once
// The bonus level's pre-roll: what a bonus level gives, the countdown to it, and Play, which works only once the
// wait has passed and a bonus level was not already started on this map visit (then a locked look shows instead).
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

class PlaneTweener;
class ZorvText;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

class BonusPreRollUI : public Zorv::ZorvUpdater {
public:
    engine::Ref<PlaneTweener> tweenMe;
    engine::Ref<engine::Button> playBtn;
    /// Shown in place of a Play button that does not work.
    engine::Ref<engine::GameObject> purchasePlay;
    engine::Ref<ZorvText> purchasePriceText;
    engine::Ref<ZorvText> timerTxt;

    void PlayBonusLevel();
    void ButtonClosed();
    void EnablePlayButton();
    void DisablePlayButton();
    /// Whether Play works now.
    bool PlayEnabled() const;
    void ZorvUpdate() override;

protected:
    void OnEnable() override;

private:
    void Refresh();
};
