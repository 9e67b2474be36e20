#pragma once
// After a first win of the front level, the coins of the win fly into the gold piggy bank: the coins show, the
// bank appears, one coin after another flies along a curve into it while the bank gulps and its bar counts up, a
// +N text pops up, and everything fades. The victory sequence waits for the completion; the bank itself is left
// as it is (the coins are added after the effect). One per game scene.
//
// The bank's three moves ("Appear", "Fill", "Idle state") are tweens of its picture, and "Idle state" reports its
// end as an animation's completion would.
#include <functional>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/components/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class PlaneTweener;
class ProgressBar_Controller;
class ScoreText;
class TweenMe;
class ZorvText;
namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class PiggyBankCoinEffectUI : public Zorv::ZorvSingletonScene<PiggyBankCoinEffectUI> {
public:
    static constexpr const char* PP_MESSAGE_DISPLAY_INDEX = "PiggyBankCoinEffectUI.MessageDisplayIndex";
    /// While the effect has run this often or less, a full bank says that it is full.
    static constexpr int FULL_MESSAGE_RUNS = 3;
    /// Where the +N text shows (world units).
    static constexpr engine::Vec3 COIN_ADD_TEXT_POSITION{0.1f, 1.8f, 0.0f};

    /// A coin's route: start, two bends and the bank's mouth (canvas units).
    struct CoinPath {
        engine::Vec3 start;
        engine::Vec3 startControl;
        engine::Vec3 endControl;
        engine::Vec3 end;
    };

    // Scene references.
    engine::Ref<engine::GameObject> blockerCanvas;
    engine::Ref<engine::GameObject> rewardCoinsObj;
    /// Show delay of the coins before they fly, seconds.
    float rewardCoinsShowDelay = 0.3f;
    engine::Ref<engine::Text> earnedCoins;
    std::vector<engine::Ref<engine::RectTransform>> coinMovers;
    engine::Ref<engine::GameObject> coinMoverPfx;
    CoinPath emptyBankPath;
    CoinPath fullBankPath;
    float coinMoveDurationFull = 1.0f;
    engine::Ease coinMoveEaseFull = engine::Ease::CubicInOut;
    float coinMoveDurationEmpty = 0.75f;
    engine::Ease coinMoveEaseEmpty = engine::Ease::QuadIn;
    float delayInCoins = 0.1f;
    engine::Ref<ScoreText> coinAddTxt;
    engine::Ref<ZorvText> messageTxt;
    engine::Ref<ProgressBar_Controller> progressBarController;
    engine::Ref<engine::Text> progressBarTxt;
    /// The bank's picture, which plays the three moves.
    engine::Ref<engine::RectTransform> skeletonGraphic;
    engine::Ref<engine::GameObject> activePiggyBank;

    /// Starts the effect; `onComplete` runs once when it has finished.
    void ShowCoinEffect(bool isBankFull, std::function<void()> onComplete);
    bool IsEeffctInProgress() const { return isEeffctInProgress; }
    /// Clears the in-progress flag and fades out at once.
    void Hide();
    void UpdateCollectedCoinsForFreePiggy();
    void UpdateSliderAndCoinsCount();
    void OnCoinReachedToBank(int index);
    /// Plays one of the bank's moves on the bank's picture.
    void PlayAnim(const std::string& animName, bool loop, float timeScale);

    // Run-time state (tests read it).
    bool isPiggyBankFull = false;
    bool isEeffctInProgress = false;
    std::function<void()> effectCompleteCallback;
    int counter = -1;
    int collectedCoins = 0;
    int maxCoins = 0;
    /// Coins launched in the running effect.
    int launched = 0;
    /// The last move the bank played.
    std::string lastAnim;

private:
    engine::Steps ShowSequence();
    engine::Steps FadeOut();
    void OnAnimComplete(const std::string& animName);
    void Complete();
    std::vector<TweenMe*> BlockerTweens() const;
};
