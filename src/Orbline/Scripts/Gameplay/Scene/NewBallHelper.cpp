/*
 * Chooses at most one guide for the current level, holds play while it is up, and destroys its own
 * object when it ends or when there is nothing to show. Check makes the choice; the card goes
 * through Set and Show, the tutorials through the two spawn methods or, for the swap, straight
 * from Resources. A guide ends either by Close or by a swap accepted in Update, and both lead to
 * UnPauseGame and then Remove. The flags paused_ and stoppedTime_ record what this guide holds, so
 * that only that is given back, and ending_ lets the end happen once.
 */
#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/components/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

namespace {

GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

}  // namespace

// The switch has no default, so a value outside the listed kinds falls through to the error line
// and the empty text.
std::string NewBallHelper::GetBubbleHelp(BubbleType type) {
    using Id = Localization::rowIds;
    switch (type) {
    case BubbleType::THUNDERBALL: return TextStrings::Get(Id::ID_THUNDER_BALL);
    case BubbleType::BLACK_STONE: return TextStrings::Get(Id::ID_BLACK_STONE);
    case BubbleType::FROST_BUBBLE: return TextStrings::Get(Id::ID_FROST_BUBBLE);
    case BubbleType::STAR_BUBBLE: return TextStrings::Get(Id::ID_STAR_BUBBLE);
    case BubbleType::SKELETON_BUBBLE: return TextStrings::Get(Id::ID_SKELETON_BUBBLE);
    case BubbleType::STONE_BUBBLE: return TextStrings::Get(Id::ID_STONE_BUBBLE);
    case BubbleType::MUSHROOM: return TextStrings::Get(Id::ID_MUSHROOM);
    case BubbleType::SMILEY_BUBBLE: return TextStrings::Get(Id::ID_SMILEY_BUBBLE);
    }
    ZorvLog::Error("Unknown bubble type: " + Zorv::ZorvEnum::ToText(type));
    return {};
}

void NewBallHelper::Awake() {
    if (content) content->gameObject()->SetActive(false);
    if (tutorialParent) tutorialParent->SetActive(false);
}

// Recolours the two bubbles already in the launcher instead of dealing new ones. A negative index
// means that slot has no bubble and is passed over. The dot colour is updated after both changes,
// and the events are dispatched last.
void NewBallHelper::SetLauncher(int loaded, int waiting) {
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (rules == nullptr) return;
    BubbleBoard& board = rules->board();
    if (rules->loadedBubble() >= 0) board.bubble(rules->loadedBubble()).SetBubbleColor(loaded, false, board);
    if (rules->waitingBubble() >= 0) board.bubble(rules->waitingBubble()).SetBubbleColor(waiting, false, board);
    rules->UpdateDotColor(true);
    level->DispatchEvents();
}

// The order of the tests is the priority: fixed tutorials for levels 1, 2 and 4, then a booster
// tutorial, then a new ball card. A level that matches an earlier test never reaches the later
// ones, so a level with both a booster and a card shows the booster.
void NewBallHelper::Check() {
    if (!content) return;
    content->gameObject()->SetActive(false);
    const int level = GlobalData::GetCurrentLevel();
    if (level == 1) {
        SetLauncher(1, 2);
        PauseGame();
        SpawnTutorial(AIM);
        return;
    }
    if (level == 2) {
        SetLauncher(1, 2);
        PauseGame();
        SpawnTutorial(BIRDS);
        return;
    }
    // Level 3 only gets its launcher colours here and goes on to the booster and card tests below.
    if (level == 3) SetLauncher(2, 2);
    if (level == 4) {
        // Play waits for the swap, while time runs on (the bubbles still move into the launcher).
        paused_ = true;
        if (GameplayControllerComponent* lvl = Level()) lvl->SetPaused(true);
        SetLauncher(2, 1);
        // The swap tutorial hangs under this object, not under tutorialParent, which stays
        // switched off as Awake left it.
        engine::GameObject* swap = engine::Resources::Instantiate(SWAP, transform());
        if (swap != nullptr) {
            shown_ = SWAP;
            swap->SetActive(true);
            if (auto* plane = swap->GetComponent<PlaneTweener>()) plane->Show();
        }
        return;
    }
    const BoostType boost = UnlockManager::HasInstance() ? UnlockManager::Instance()->ToUnlockBoost(level, true)
                                                         : BoostType::None;
    // Holds play without calling PauseGame, because that would also stop game time. Fireball and
    // Snake take the animated path, the other three the plain one.
    auto boosterTutorial = [this](const char* name, bool animated) {
        paused_ = true;
        if (GameplayControllerComponent* lvl = Level()) lvl->SetPaused(true);
        if (animated) {
            SpawnAnimatedTutorial(name);
        } else {
            SpawnTutorial(name);
        }
    };
    switch (boost) {
    case BoostType::Magic: boosterTutorial(MAGIC, false); return;
    case BoostType::Bomb: boosterTutorial(BOMB, false); return;
    case BoostType::PeekUp: boosterTutorial(PEEK, false); return;
    case BoostType::Fireball: boosterTutorial(FIREBALL, true); return;
    case BoostType::Snake: boosterTutorial(SNAKE, true); return;
    default: break;
    }
    if (UnlockManager::HasInstance()) {
        // The first entry for this level wins; a second one with the same level is not shown.
        for (const NewBall& ball : UnlockManager::Instance()->newBalls) {
            if (ball.Level != level) continue;
            Set(ball);
            Show();
            return;
        }
    }
    Remove();
}

// Only fills in the card; Show makes it visible. When the loader has no sprite for this bubble
// type, the icon keeps the picture it had.
void NewBallHelper::Set(const NewBall& ball) {
    if (icon && SpriteLoader::HasInstance()) {
        if (auto sprite = SpriteLoader::Instance()->GetBubbleSprite(ball.bubbleType))
            icon->SetSprite(engine::SpriteLibrary::Load(sprite->name));
    }
    if (description) description->Set(GetBubbleHelp(ball.bubbleType));
    if (title) title->Set(TextStrings::Get(Localization::rowIds::ID_NEW_BALL));
}

void NewBallHelper::Show() {
    PauseGame();
    shown_ = "card";
    if (!content) return;
    content->gameObject()->SetActive(true);
    content->Show();
}

// ending_ is set before the card starts to close, so a second press during the closing tween does
// nothing. With a card on screen play resumes only when that tween reports its end, and the Ref is
// tested there because the guide may be gone by then. Tutorials have no such tween here and resume
// at once.
void NewBallHelper::Close() {
    if (IsDestroyRequested() || ending_) return;
    ending_ = true;
    engine::Ref<NewBallHelper> self = this;
    if (content && content->gameObject()->activeInHierarchy()) {
        content->Close([self] {
            if (self) self->UnPauseGame();
        });
        return;
    }
    UnPauseGame();
}

void NewBallHelper::PauseGame() {
    paused_ = true;
    if (GameplayControllerComponent* level = Level()) level->SetPaused(true);
    // However often PauseGame is called, time is stopped once, which matches the single StartTime
    // in UnPauseGame.
    if (!stoppedTime_) {
        stoppedTime_ = true;
        Zorv::TimeScalor::Instance()->StopTime();
    }
}

// This is the end of the guide, not just a resume: it finishes by destroying the object. Play is
// released only if this guide had paused it.
void NewBallHelper::UnPauseGame() {
    if (IsDestroyRequested()) return;
    GameplayControllerComponent* level = Level();
    if (paused_ && level != nullptr) level->SetPaused(false);
    paused_ = false;
    // Only a stop this guide made is undone: the booster and swap tutorials never stopped time.
    if (stoppedTime_) {
        stoppedTime_ = false;
        if (Zorv::TimeScalor::HasInstance()) Zorv::TimeScalor::Instance()->StartTime();
    }
    if (level != nullptr && level->rules() != nullptr) {
        level->rules()->ResetArrow();
        level->DispatchEvents();
    }
    Remove();
}

void NewBallHelper::Remove() {
    engine::Object::Destroy(gameObject());
}

// The parent must be switched on for the tutorial to be seen, since Awake turned it off. If the
// resource can't be made, shown_ keeps its former value.
void NewBallHelper::SpawnTutorial(const std::string& resourceName) {
    if (!tutorialParent) return;
    engine::GameObject* made = engine::Resources::Instantiate(resourceName, tutorialParent->transform());
    tutorialParent->SetActive(true);
    if (made == nullptr) return;
    made->SetActive(true);
    shown_ = resourceName;
}

void NewBallHelper::SpawnAnimatedTutorial(const std::string& resourceName) {
    if (!tutorialParent) return;
    engine::GameObject* made = engine::Resources::Instantiate(resourceName, tutorialParent->transform());
    tutorialParent->SetActive(true);
    if (made == nullptr) return;
    shown_ = resourceName;
    made->SetActive(true);
    // The animator is enabled only after the entrance tween has finished, so the animation doesn't
    // play during the entrance; without a TweenMe it is enabled at once. The Ref covers a tutorial
    // destroyed while the tween runs.
    engine::Ref<engine::GameObject> copy = made;
    if (auto* tween = made->GetComponent<TweenMe>()) {
        tween->Show([copy] {
            if (!copy) return;
            if (auto* animator = copy->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
        });
    } else if (auto* animator = made->GetComponentInChildren<engine::Animator>(true)) {
        animator->SetEnabled(true);
    }
}

// Each release of the main button is offered to the level as a swap at that world point, and an
// accepted one ends the guide. Setting ending_ first keeps Close and later releases from ending it
// again.
void NewBallHelper::Update() {
    if (ending_ || !engine::Input::GetMouseButtonUp(0)) return;
    engine::Camera* camera = engine::Camera::main();
    GameplayControllerComponent* level = Level();
    if (camera == nullptr || level == nullptr) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    if (level->CheckSwapAt({world.x, world.y})) {
        ending_ = true;
        UnPauseGame();
    }
}
