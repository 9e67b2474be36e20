#pragma once
// The continue menu as the player sees it (NewContinueUI): after a defeat it offers more shots for gems (the
// price red when the gems held do not cover it), for a rewarded video, or for the offered continue pack, and a
// close button that gives up. Its buttons call the rules' continue offer (GameplayController::continueOffer).
// With no video ready the video button says so ("Coming Soon", dimmed) and a tap on it tells the player in a
// toast instead of asking for a video that cannot come.
// A VIP's free continue shows on the gems button as "FREE" under the pass's crown.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlaneTweener;
class TableText;

class ContinueMenuView : public engine::Component {
public:
    engine::Ref<PlaneTweener> tweener;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> gemsButton;
    /// The gems button's picture: the gem, or the VIP crown for a free continue.
    engine::Ref<engine::Image> gemsIcon;
    engine::Ref<engine::Button> videoButton;
    /// The video button's label: "Watch Ad", or "Coming Soon" while no video is ready.
    engine::Ref<TableText> videoLabel;
    engine::Ref<engine::Button> packButton;
    engine::Ref<engine::Text> packPriceText;
    engine::Ref<engine::Button> closeButton;

    /// Shows the offer the rules opened.
    void Open();
    /// Hides the menu at once (the rules continued).
    void Hide();
    /// Plays the close animation, then `done` (the player declined).
    void Close(std::function<void()> done);
    bool isOpen() const;
    /// A video is ready to be shown for the continue.
    static bool VideoReady();

    void ContinuePressed();
    void RewardedVideoPressed();
    void IAPPressed();
    void ClosePressed();

protected:
    void Awake() override;
};
