/*
 * Drives the level's rules from the scene's frames and turns what they report into views, sounds,
 * menus and progress. An awake Update plays waiting reports, passes in the time state and the
 * pointer, steps the rules once, plays the new reports and then syncs the views. When rules, views
 * and input are all still, the component rests: its updates sleep, and the frames missed are later
 * handed to the rules in one go. Anything that changes the rules from outside must therefore end
 * the rest first, which is why such calls go through rules(). steppedFrame_, the last frame the
 * rules have accounted for, ties stepping and resting together.
 */
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"

#include "Dravik/Managers/DravikGoalManager.h"
#include "Marrowby/GameGoals/GoalManager.h"
#include "Marrowby/Starter/GameServiceManager.h"
#include "Marrowby/Starter/ScoreManager.h"
#include "Orbline/Scripts/Gameplay/Scene/AimGuideView.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"
#include "Orbline/Scripts/Gameplay/Scene/BonusBubbleEffect.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/GameHud.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"
#include "Orbline/Scripts/Gameplay/Scene/TextEffects.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/WorldPoint.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/BoostManager.h"
#include "Scripts/PiggyBank/PiggyBankHooks.h"
#include "Scripts/QuestProgress.h"
#include "Subscriptions/Scripts/VipContinueHooks.h"
#include "Subscriptions/Scripts/VipTaskProgress.h"
#include "Scripts/RateDialog.h"
#include "Scripts/ScoreText/ScoreTextEffect.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/components/Tween.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/rate/RatePrompt.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <limits>

namespace {

// A completion handed to the scene that first wakes a resting level: it changes the rules.
GameplayHooks::Done Waking(engine::Ref<GameplayControllerComponent> level, GameplayHooks::Done done) {
    // The level is woken before `done` runs, so that the frames slept through are counted under
    // the old state. If the level is gone, `done` still runs.
    return [level, done = std::move(done)] {
        if (level) (void)level->rules();
        if (done) done();
    };
}

// Releases count as well as presses; plain pointer movement does not end a rest.
bool IsPress(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: return true;
        default: return false;
    }
}

}  // namespace

void GameplayControllerComponent::Awake() {
    ZorvSingletonScene::Awake();
    if (!gameSceneController) {
        ZorvLog::Error("Please assign gameSceneController reference in Gameplaycontroller");
        // The search may find nothing either, so uses of this reference test it first.
        gameSceneController = engine::FindObjectOfType<GameSceneController>();
    }
}

// Builds the callbacks through which the rules ask the scene for an effect and wait for it. Where
// the view for an effect is missing, the fallback completes at once, so that the rules are not
// left waiting.
GameplayHooks GameplayControllerComponent::MakeHooks() {
    GameplayHooks hooks;
    engine::Ref<GameplayControllerComponent> self = this;
    hooks.dragonDeath = [self] {
        if (!self) return;
        if (self->dragonDeath) {
            self->dragonDeath();
        } else if (self->rules_) {
            // With no handler for the death animation, the rules are told directly that it has
            // started.
            self->rules_->SetBossDeathAnimationStart();
        }
    };
    hooks.plusBallsFlight = [self](int count, GameplayHooks::Done addOne) {
        if (self && self->bonusBubbleEffect) {
            self->bonusBubbleEffect->ShowEffect(count, std::move(addOne));
        } else {
            // One call for each ball: a count of 3 adds three balls at once, without the flight.
            for (int i = 0; i < count; ++i) addOne();
        }
    };
    hooks.lifeIconFlight = [self](GameplayHooks::Done done) {
        if (self && self->winMenu) {
            self->winMenu->LifeFlight(std::move(done));
        } else {
            done();
        }
    };
    hooks.gameOverText = [self](GameplayHooks::Done done) {
        if (self && self->textEffects) {
            self->textEffects->GameOver(std::move(done));
        } else {
            done();
        }
    };
    hooks.continueMenuClose = [self](GameplayHooks::Done done) {
        if (self && self->continueMenu) {
            self->continueMenu->Close(std::move(done));
        } else {
            done();
        }
    };
    // Both installers come before the wrapping below, so that completions of hooks they put in
    // place wake the level too.
    PiggyBankHooks::Install(hooks);
    Subscriptions::VipContinueHooks::Install(hooks);
    // The present hook is copied into `flight` and called from the new one; a wrapper calling
    // hooks.plusBallsFlight itself would never end.
    if (auto flight = hooks.plusBallsFlight) {
        hooks.plusBallsFlight = [self, flight](int count, GameplayHooks::Done addOne) {
            flight(count, Waking(self, std::move(addOne)));
        };
    }
    // The same wrapping for the three hooks that take nothing but a completion.
    for (auto* hook : {&hooks.lifeIconFlight, &hooks.gameOverText, &hooks.continueMenuClose}) {
        if (auto inner = *hook) *hook = [self, inner](GameplayHooks::Done done) { inner(Waking(self, std::move(done))); };
    }
    // Not set in this method, so it is wrapped only if an installer supplied it; otherwise it
    // stays empty.
    if (auto effect = hooks.piggyBankCoinEffect) {
        hooks.piggyBankCoinEffect = [self, effect](bool full, GameplayHooks::Done done) {
            effect(full, Waking(self, std::move(done)));
        };
    }
    // These hooks answer at once and have no completion, so they need no waking.
    hooks.isReachable = [] { return Zorv::ZorvReachability::IsReachable(); };
    hooks.rateShouldAsk = [] { return platform::RatePrompt::Current().ShouldPromptRate(); };
    hooks.rateAnyVersionRated = [] { return platform::RatePrompt::Current().RatedThisVersion(); };
    return hooks;
}

void GameplayControllerComponent::Start() {
    GameplayControllerDef settings = def;
    // The scene reads the reports after every frame and clears them itself, so that what a hook reports between
    // two frames is not lost.
    settings.keepEvents = true;
    settings.isAmazon = Zorv::ZorvLibSetting::IsAmazon();
    rules_ = std::make_unique<GameplayController>(settings, MakeHooks());
    started_ = true;
    // No frame has been stepped yet, but counting starts here, so that a later rest does not
    // include frames from before the level.
    steppedFrame_ = engine::World::Frame();
    engine::Ref<GameplayControllerComponent> self = this;
    // Ends the rest when the press arrives as an event, so that Update can run again and read it.
    pointerHook_ = engine::FrameHooks::AddEvent([self](const SDL_Event& e) {
        if (self && IsPress(e)) self->EndRest();
    });
    // The rules learn of stopped time only in Update, so a change of time scale must wake the
    // level.
    Zorv::TimeScalor::ScaleChanged().Add(this, [self] {
        if (self) self->EndRest();
    });
    // A level that cannot start still gets its reports played, since LevelCannotStart is what
    // leads back to the map; the controller's LevelStarted and the first view sync are skipped.
    if (!rules_->Start()) {
        DispatchEvents();
        return;
    }
    if (gameSceneController) gameSceneController->LevelStarted(*rules_);
    DispatchEvents();
    SyncViews();
}

void GameplayControllerComponent::OnDisable() {
    // Disabled, it steps no frame: the rest ends where the frames it would have stepped end.
    if (resting_) TakeUpRest(engine::World::NextUpdateFrameFor(this) - 1);
}

void GameplayControllerComponent::OnDestroy() {
    // The hook and the subscription go first, so that neither calls into a level whose rules are
    // shutting down.
    if (pointerHook_ != 0) engine::FrameHooks::Remove(pointerHook_);
    pointerHook_ = 0;
    Zorv::TimeScalor::ScaleChanged().Remove(this);
    if (rules_) rules_->OnDestroy();
    ZorvSingletonScene::OnDestroy();
}

// Goes through rules(), so a resting level first accounts for the frames it slept. Before Start
// there are no rules and the call does nothing.
void GameplayControllerComponent::SetPaused(bool paused) {
    if (GameplayController* r = rules()) r->SetPaused(paused);
}

// Reads rules_ directly, so asking does not end a rest; false while there are no rules.
bool GameplayControllerComponent::IsPaused() const { return rules_ && rules_->gamePaused; }

// Plays the reports straight away, so that the swap is seen and heard without waiting for the next
// Update.
bool GameplayControllerComponent::CheckSwapAt(BoardVec2 world) {
    if (rules() == nullptr) return false;
    const bool swapped = rules_->CheckSwap(rules_->AreaAt(world));
    DispatchEvents();
    return swapped;
}

PointerInput GameplayControllerComponent::ReadPointer() {
    PointerInput p;
    // Press and release are tested before the held state, so a frame in which the button also
    // counts as held still reads as Began or Ended.
    if (engine::Input::GetMouseButtonDown(0)) {
        p.phase = PointerInput::Phase::Began;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        p.phase = PointerInput::Phase::Ended;
    } else if (engine::Input::GetMouseButton(0)) {
        p.phase = PointerInput::Phase::Held;
    } else {
        return p;
    }
    engine::Camera* camera = engine::Camera::main();
    // Without a camera there is no world point, so the phase is dropped too and the rules see no
    // pointer.
    if (camera == nullptr) return {};
    const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    p.world = {world.x, world.y};
    // A press or release on a button, a panel or a dialog is theirs, not an aim.
    const bool overUi = engine::EventSystem::current()->IsPointerOverGameObject();
    // Only the area is blanked: the rules still get the phase and the point, and so can see a
    // release over a button.
    p.area = overUi ? TouchArea::None : rules_->AreaAt(p.world);
    // Keeps the point of the last press or release; dragging does not move it.
    if (p.phase != PointerInput::Phase::Held) lastPointerWorld_ = p.world;
    return p;
}

void GameplayControllerComponent::Update() {
    if (!rules_ || !started_) return;
    // Woken by the due wait: the frames before this one only ran waits down.
    if (resting_) TakeUpRest(engine::World::Frame() - 1);
    // Plays what hooks and buttons caused since the last frame, before the rules step on.
    DispatchEvents();
    // Time state and pointer must be set before StepFrame, which works on them for this frame.
    rules_->SetTimeStopped(engine::Time::timeScale() <= 0.0f);
    rules_->SetPointer(ReadPointer());
    rules_->StepFrame();
    DispatchEvents();
    SyncViews();
    // Must come before RestIfStill, which counts the wake-up frame from it.
    steppedFrame_ = engine::World::Frame();
    RestIfStill();
}

// A view that is not assigned counts as settled, so it does not keep the level awake.
bool GameplayControllerComponent::ViewsSettled() const {
    if (boardView && !boardView->Settled(rules_->board())) return false;
    if (aimGuide && !aimGuide->AtRest(rules_->_shootArrow)) return false;
    return !hud || hud->Settled(*rules_);
}

// Puts the level to sleep only if nothing could be missed. It needs the pointer hook, as otherwise
// no press would end the rest, and it stays awake while time is stopped or a button is down,
// pressed or released.
void GameplayControllerComponent::RestIfStill() {
    if (pointerHook_ == 0 || engine::Time::timeScale() <= 0.0f) return;
    if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0))
        return;
    // Every report played: nothing waits for the next frame's dispatch.
    if (!rules_->Events().empty() || !rules_->board().Events().empty()) return;
    // The number of coming frames the rules can skip; zero or less means they need the next one.
    // The largest int means that no wait is running down, so only an outside cause ends the rest.
    const int frames = rules_->RestingFrames();
    if (frames <= 0 || !ViewsSettled()) return;
    resting_ = true;
    restFrames_ = frames;
    if (hud) hud->Rest();
    if (frames == std::numeric_limits<int>::max()) {
        SleepUpdate();
    } else {
        // Up again in the frame the wait falls due in, to run it in its place.
        engine::World::SleepUpdateUntilFrame(this, steppedFrame_ + static_cast<uint64_t>(frames) + 1);
    }
}

// Hands the rules the frames slept through, up to and including `upTo`. After frame 100, a press
// before the update of frame 111 gives an `upTo` of 110 and so 10 skipped frames.
void GameplayControllerComponent::TakeUpRest(uint64_t upTo) {
    // Cleared first, so that an EndRest during the skip returns at once.
    resting_ = false;
    // Nothing was missed; this also keeps the unsigned subtraction below from wrapping round.
    if (upTo <= steppedFrame_) return;
    // Never more than the rules said they could skip: the due wait wakes the level in its frame.
    const uint64_t frames = std::min<uint64_t>(upTo - steppedFrame_, static_cast<uint64_t>(restFrames_));
    rules_->SkipRestingFrames(static_cast<int>(frames));
    steppedFrame_ = upTo;
}

// Ends a rest early, from outside Update. The frame whose update is still to come is left out of
// the skip, because the woken Update steps it itself.
void GameplayControllerComponent::EndRest() const {
    if (!resting_) return;
    auto* self = const_cast<GameplayControllerComponent*>(this);
    self->TakeUpRest(engine::World::NextUpdateFrameFor(this) - 1);
    self->WakeUpdate();
}

void GameplayControllerComponent::SyncViews() {
    if (!rules_) return;
    if (boardView) boardView->Sync(rules_->board());
    // The guide is shown only while the rules display the arrow and also accept touches.
    if (aimGuide) aimGuide->Sync(rules_->_shootArrow, rules_->_displayingArrow && rules_->IsGameTouchable());
    if (hud) hud->Sync(*rules_);
}

// Passes the reports on in a fixed order: the board's events first, to the board view, quests,
// listeners and VIP tasks, then the level's events one by one. Playing an event may call this
// method again, which then finds only reports made since.
void GameplayControllerComponent::DispatchEvents() {
    if (rules() == nullptr) return;
    // Playing an event may make the rules report more (a button pressed by a panel that opened): go on until
    // nothing is left.
    for (int round = 0; round < 8; ++round) {
        std::vector<BoardEvent> boardEvents;
        std::vector<GameplayEvent> events;
        // Swapped into local lists, so that reports added during playing go to the rules' own
        // lists and do not disturb the loops below.
        boardEvents.swap(rules_->board().Events());
        events.swap(rules_->Events());
        if (boardEvents.empty() && events.empty()) return;
        if (boardView && !boardEvents.empty()) boardView->Apply(rules_->board(), boardEvents);
        QuestProgress::Board(rules_->board(), boardEvents);
        for (const BoardEvent& e : boardEvents) onBoardEvent.Invoke(e);
        Subscriptions::VipTaskProgress::Board(rules_->board(), boardEvents);
        for (const GameplayEvent& e : events) {
            // Shown first, then counted for quests and progress, with the outside listeners last.
            Play(e);
            QuestProgress::Level(e);
            // y is set only for a won level that is not a bonus level.
            if (e.kind == GameplayEventKind::LevelEnded && e.y == 1) ScoreManager::ReportWonLevel(e.value);
            if (e.kind == GameplayEventKind::LevelEnded && e.y == 1)
                GameServiceManager::ReportAllLevelAchievements(e.value);
            if (e.kind == GameplayEventKind::LevelEnded && e.y == 1) GoalManager::Instance()->CompletedLevel(e.value);
            if (e.kind == GameplayEventKind::LevelEnded && e.y == 1) Zorv::Dravik::DravikGoalManager::Instance()->ReportLevelCompleted(e.value);
            Subscriptions::VipTaskProgress::Level(e);
            onEvent.Invoke(e);
            // A listener may have brought the rules down; the rest of the batch is dropped then.
            if (!rules_) return;
        }
    }
}

// Without a BaseManager the level plays on in silence.
void GameplayControllerComponent::PlaySound(GameplaySound sound, float volume) {
    BaseManager* sfx = BaseManager::HasInstance() ? BaseManager::Instance() : nullptr;
    if (sfx == nullptr) return;
    switch (sound) {
    case GameplaySound::Throw: sfx->CreatePlayAudioObject(sfx->sfxThrow, volume); break;
    case GameplaySound::ReadyGo: sfx->CreatePlayAudioObject(sfx->sfxReadyGo, volume); break;
    case GameplaySound::Swap: sfx->CreatePlayAudioObject(sfx->sfxSwap, volume); break;
    case GameplaySound::PlusOne:
        sfx->CreatePlayAudioObject(engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("plusOneSound")), volume);
        break;
    case GameplaySound::MinusOne:
        sfx->CreatePlayAudioObject(engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("minusOneSound")),
                                   volume);
        break;
    case GameplaySound::Pop: sfx->CreatePlayAudioObject(sfx->PopClip(), volume); break;
    case GameplaySound::WinMusic:
        // Played at four fifths of the asked volume: 0.5 becomes 0.4.
        sfx->CreatePlayAudioObject(engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("Win1")), volume * 0.8f);
        break;
    case GameplaySound::Victory: sfx->CreatePlayAudioObject(sfx->VictoryClip(), volume); break;
    case GameplaySound::Failed: sfx->CreatePlayAudioObject(sfx->sfxFailed, volume); break;
    }
}

// Shows one report. The board view gets it first whatever its kind, then the switch picks the part
// concerned, and a part that is not assigned is passed over. Which fields of the event count, and
// what they mean, depends on its kind.
void GameplayControllerComponent::Play(const GameplayEvent& e) {
    GameplayController& r = *rules_;
    if (boardView) boardView->Apply(r.board(), e);
    switch (e.kind) {
    case GameplayEventKind::LevelCannotStart:
        if (gameSceneController) gameSceneController->GoToHomeScene();
        break;
    case GameplayEventKind::CameraMove:
        if (cameraRig) {
            // `amount` is the target height and `amount2` the travel time. Without a time the rig
            // jumps, and running tweens are cancelled first, since they would carry it away again.
            if (e.amount2 <= 0.0f) {
                engine::Tween::CancelAll(cameraRig->gameObject());
                cameraRig->transform()->SetPosition(engine::Vec3{0.0f, e.amount, 0.0f});
            } else {
                cameraRig->moveTo({0.0f, e.amount, 0.0f}, e.amount2, false);
            }
        }
        break;
    case GameplayEventKind::ReadyGo:
        if (hud) hud->ShowReadyGo();
        break;
    case GameplayEventKind::TopPanelShown:
        if (hud) hud->ShowPlayPanels(e.flag);
        break;
    case GameplayEventKind::PreLevelBoosts:
        if (BoostManager* boosts = BoostManager::Instance()) boosts->LevelStarted();
        break;
    case GameplayEventKind::RatePrompt:
        // 1 asks through the game's own dialog and 0 opens the rating page. A 1 with no dialog at
        // hand does nothing and does not fall through to the page.
        if (e.value == 1 && RateDialog::HasInstance()) RateDialog::Instance()->Prompt();
        else if (e.value == 0) platform::RatePrompt::Current().OpenRatingPage();
        break;
    case GameplayEventKind::LevelHelp:
        if (newBallHelper) newBallHelper->ShowLevelHelp();
        break;
    case GameplayEventKind::Anim:
        onAnim.Invoke(static_cast<GameplayAnim>(e.value), e.flag);
        break;
    case GameplayEventKind::Sound:
        PlaySound(static_cast<GameplaySound>(e.value), e.amount);
        break;
    case GameplayEventKind::ShotsText:
        if (hud) hud->ShowShotsText(e.value);
        break;
    case GameplayEventKind::ThirdSlotFrameShown:
        if (hud) hud->ShowThirdSlot();
        break;
    case GameplayEventKind::ScoreChanged:
        // Gains below SHOWN_POINTS get no text of their own.
        if (scoreTextEffect && e.x >= ScoreTextEffect::SHOWN_POINTS) {
            // The text appears at the bubble last shot, or at (0, 1) when the index is negative
            // because there is none. With the spread below, a bubble at height 2 gets its text
            // between 2.05 and 2.65.
            const BoardVec2 at = r.board().lastFlyingBubble() >= 0
                                     ? r.board().WorldPosition(r.board().lastFlyingBubble())
                                     : BoardVec2{0.0f, 1.0f};
            // Spread a little, so that the steps of one reward do not print over each other.
            scoreTextEffect->ShowScoreTxt(engine::Vec3{at.x + VisualRandom::Range(-0.6f, 0.6f),
                                                       at.y + 0.3f + VisualRandom::Range(-0.25f, 0.35f), 0.0f},
                                          e.x, false, r.ComboCount());
        }
        break;
    case GameplayEventKind::ComboText:
        if (textEffects) textEffects->Combo(e.x);
        break;
    case GameplayEventKind::MultiplierStarted:
        if (hud) hud->ShowMultiplier();
        break;
    case GameplayEventKind::Toast:
        if (hud) hud->Toast(e.text, e.value, e.amount);
        break;
    case GameplayEventKind::BirdLanded:
        if (hud) hud->BirdLanded();
        break;
    case GameplayEventKind::WinText:
        // No completion is passed, so nothing here waits for the text to end.
        if (textEffects) textEffects->Win(nullptr);
        break;
    case GameplayEventKind::BottomPanelClosed:
        if (hud) hud->SetBottomBar(false);
        break;
    case GameplayEventKind::BottomPanelShown:
        if (hud) hud->SetBottomBar(true);
        break;
    case GameplayEventKind::BottomBallsHidden:
        if (hud) hud->HideLauncherBalls();
        break;
    case GameplayEventKind::WinMenuOpened:
        if (winMenu) winMenu->Open(e.value, e.x, e.y);
        break;
    case GameplayEventKind::StarFlyIn:
        if (winMenu) winMenu->FlyStar(e.value);
        break;
    case GameplayEventKind::ShotCounterClosed:
        if (hud) hud->CloseShotCounter();
        break;
    case GameplayEventKind::NextLevel:
        if (gameSceneController) gameSceneController->NextLevel();
        break;
    case GameplayEventKind::ContinueMenuShown:
        if (continueMenu) continueMenu->Open();
        break;
    case GameplayEventKind::ContinueMenuHidden:
        if (continueMenu) continueMenu->Hide();
        break;
    case GameplayEventKind::GemShopOpened:
        // A static call, so the shop opens even if gameSceneController is not assigned.
        GameSceneController::OpenPopup(GameSceneController::DIAMOND_SHOP);
        break;
    case GameplayEventKind::EnableBillingAsked:
        GameSceneController::ShowEnableBilling();
        break;
    case GameplayEventKind::LoseMenuOpened:
        if (loseMenu) loseMenu->Open(e.value);
        break;
    // Kinds such as LevelEnded show nothing here; DispatchEvents hands them to progress and
    // listeners.
    default:
        break;
    }
}
