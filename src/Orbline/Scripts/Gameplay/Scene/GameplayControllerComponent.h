#pragma once
// The game scene's level controller component: it owns the level's rules (GameplayController), feeds them the
// frame's pointer (as a world point and the area under it) and the state of game time, steps them once per frame,
// and hands what they report to the scene's parts: the board's bubbles, the aim guide, the heads-up display, the
// panels, the texts, the tutorials, the sounds and the camera. The rules never wait for the scene except through
// their hooks, which this component answers with the scene's animations.
//
// While the board rests (nothing flying, falling or pending, no pointer, time running, every view showing what
// the rules say) the component sleeps until the next wait of the rules falls due, and hands the frames it slept
// through to the rules on waking, as stepping them would have ended. A press or release, a change of the time
// scale, a hook's completion and anyone who asks for the rules (they may change them) end the rest first.
//
// The level's animation events (GameStarting, Throw, BirdLanded, ...) are raised on onAnim for the character,
// the dragon and the landed birds (GameplayAnimReporter listens there); every event of the rules is also raised
// on onEvent after the scene's own parts have played it.
#include <cstdint>
#include <functional>
#include <memory>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class AimGuideView;
class BoardView;
class BonusBubbleEffect;
class ContinueMenuView;
class GameHud;
class GameSceneController;
class LoseMenuView;
class MovingQueue;
class NewBallHelper;
class ScoreTextEffect;
class TextEffects;
class WinMenuView;

class GameplayControllerComponent : public Zorv::ZorvSingletonScene<GameplayControllerComponent> {
public:
    /// The rules' settings (the scene may change them before the first frame).
    GameplayControllerDef def;

    // Scene references.
    engine::Ref<GameSceneController> gameSceneController;
    engine::Ref<BoardView> boardView;
    engine::Ref<AimGuideView> aimGuide;
    engine::Ref<GameHud> hud;
    engine::Ref<TextEffects> textEffects;
    engine::Ref<NewBallHelper> newBallHelper;
    engine::Ref<BonusBubbleEffect> bonusBubbleEffect;
    engine::Ref<ScoreTextEffect> scoreTextEffect;
    engine::Ref<MovingQueue> cameraRig;
    engine::Ref<WinMenuView> winMenu;
    engine::Ref<ContinueMenuView> continueMenu;
    engine::Ref<LoseMenuView> loseMenu;

    /// The level's animation events, in the rules' order: the event and, for BirdLanded, whether it was the final
    /// bird.
    engine::Event<GameplayAnim, bool> onAnim;
    /// Every event of the rules, after the scene's own parts played it.
    engine::Event<const GameplayEvent&> onEvent;
    /// Every report of the board, after the board's view played it.
    engine::Event<const BoardEvent&> onBoardEvent;
    /// The dragon's death animation on a dragon level's final bird (the dragon's figure). It must call
    /// rules()->SetBossDeathAnimationStart() when the animation begins; unset, it begins at once.
    std::function<void()> dragonDeath;

    /// The rules of the running level (null before the scene start). A resting level takes up the frames it
    /// rested through first, and steps again from its next frame: whoever asks may change them.
    GameplayController* rules() const {
        if (resting_) EndRest();
        return rules_.get();
    }
    /// Asleep until the board moves again (tests).
    bool resting() const { return resting_; }
    /// The world point and area the rules were given for the last pointer press or release.
    BoardVec2 lastPointerWorld() const { return lastPointerWorld_; }
    /// Pauses or resumes play (the rules' gamePaused); touches are ignored while paused.
    void SetPaused(bool paused);
    bool IsPaused() const;
    /// The swap button's test for a release at `world` (the new-bubble guide's swap tutorial); true when it swapped.
    bool CheckSwapAt(BoardVec2 world);
    /// Plays and clears the events the rules have reported so far (also those of hooks that completed between
    /// frames). The frame step does it itself.
    void DispatchEvents();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    GameplayHooks MakeHooks();
    PointerInput ReadPointer();
    void Play(const GameplayEvent& e);
    void PlaySound(GameplaySound sound, float volume);
    void SyncViews();
    /// Sleeps when the board rests after this frame's step.
    void RestIfStill();
    bool ViewsSettled() const;
    /// Ends a rest: the rules take the frames up to `upTo` (World::Frame) as stepped.
    void TakeUpRest(uint64_t upTo);
    void EndRest() const;

    std::unique_ptr<GameplayController> rules_;
    BoardVec2 lastPointerWorld_{};
    bool started_ = false;
    // The rest: the world's frame the rules last stepped in (or were brought up to), and the frames they may skip.
    mutable bool resting_ = false;
    uint64_t steppedFrame_ = 0;
    int restFrames_ = 0;
    int pointerHook_ = 0;
};
