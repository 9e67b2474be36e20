#pragma once
// The gold piggy bank's button on the level map: it shows once the bank is open to the player (the free bank only
// once it is full, with a pointing hint), the bank's look by its fill, and a countdown while a full bank's offer
// runs. A tap opens the bank's screen. When a bank is broken it plays the break screen: the bank cracks and the
// paid gems fly out of it (they were already paid; the flight only shows them), then the bank comes back empty.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class PiggyBreakAnimation;
class ZorvText;
namespace engine {
class GameObject;
}

class GoldPiggyBankButton : public Zorv::ZorvButtonInteractable {
public:
    /// Seconds from the start of "Break" to the gems flying out.
    static constexpr float ANIMATION_EVENT_AT = 0.75f;

    /// Raised at every frame while a full bank's closing time has passed; nothing else listens.
    static inline engine::Event<> onTimerEnd;

    // Scene references.
    engine::Ref<PiggyBreakAnimation> piggyParent;
    engine::Ref<engine::GameObject> emptyPiggyBank;
    engine::Ref<engine::GameObject> fullPiggyBank;
    engine::Ref<engine::GameObject> timerRootObj;
    engine::Ref<ZorvText> timerTxt;
    engine::Ref<engine::GameObject> tutorialObj;
    /// What shows and hides with the button (default: its own object).
    engine::Ref<engine::GameObject> root;

    /// Open to the player; the free bank only once it is full.
    static bool IsUnlocked();
    /// Shows the hint while the full free bank waits for its break; answers whether it shows.
    bool Tutorial();
    void UpdateIcon(bool unused = false);
    void StartAnimationFlow(bool rewardUser);
    void PlayAnimation(bool rewardUser);
    void OnBankClose();
    void OnClick() override;
    void ShowPiggyBankUI();

    /// Breaks played so far (tests).
    int breaksPlayed = 0;
    /// Gems shown flying in the last break.
    int lastShownAmount = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Subscribe();
    engine::GameObject* Root() const;
    bool subscribed_ = false;
};
