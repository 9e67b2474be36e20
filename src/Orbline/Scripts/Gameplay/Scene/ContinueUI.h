#pragma once
// The older continue dialog, kept beside the continue menu (ContinueMenuView); no road of the level opens it, and
// the scene that places one wires its buttons to the press operations below.
// When enabled it prices a continue and starts its countdown; the player pays gems for 9 shots, or, at most once
// while the dialog lives, watches a video for a few shots (2, 3, 3 or 4), offered only past level 16 to a player
// who has spent at most 30 in the store and while a video is ready. Every continue shows the "Added {0} Balls"
// toast, hides the continue menu and lets play go on. Too few gems stop the countdown and open the gem shop; the
// countdown running out, or the close button, plays the panel's close and ends the level.
//
// Prices: one step for each of L > 100, 200, 300, 400, 500, then factor x ContinueCost[step] truncated, with no
// cap; each continue moves to the next step, after the last back to the first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CountdownTimer;
class GameplayController;
class PlaneTweener;

class ContinueUI : public engine::Component {
public:
    /// The rewarded video is offered only above this highest unlocked level
    static constexpr int VIDEO_MIN_LEVEL = 16;
    /// and only to a player whose store purchases add up to at most this.
    static constexpr int MAX_PURCHASE_AMOUNT = 30;
    /// Seconds the countdown gives the player.
    static constexpr float CONTINUE_TIME = 10.0f;

    engine::Ref<CountdownTimer> countdownTimer;
    engine::Ref<PlaneTweener> tweener;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Button> rewardedAd;
    engine::Ref<engine::Text> rewardedBallsText;

    /// The step a level starts at: how many of L > 100, > 200, > 300, > 400, > 500 hold.
    static int StartingStep(int level);
    /// trunc(factor x ContinueCost[step]); no cap.
    static int Price(int step, float factor);
    /// The video may be offered now (once per dialog, level, purchases, a ready video).
    bool VideoOffered() const;

    /// Sets the starting step for the current level.
    void LevelStarted();
    void ContinuePressed();
    void RewardedVideoPressed();
    void ClosePressed();
    /// Shows or hides the video button as VideoOffered says (when a video loads or closes).
    void RefreshVideoButton();

    int continueCounter = 0;
    int continuePrice = 0;
    /// The shots the video continue gives, drawn once per dialog.
    int videoBalls = 0;
    bool videoUsed = false;

protected:
    void OnEnable() override;

private:
    void Continued(int balls);
    static GameplayController* Rules();
    bool closing_ = false;
};
