/*
 * Spends boosters from the stock and changes the running level's rules with them.
 * BoostButtonPressed runs every refusal first, then spends, pauses play and starts the icon's
 * flight; when the flight ends, Arrive changes the loaded bubble, reports the use and lets play go
 * on. Boosters picked before the level skip that path and go straight from the inventory's event
 * to the rules. The drawer and the aim share one switch, the rules' IsGameTouchActive, and
 * holdsAim_ remembers whether this bar was the one that turned it off.
 */
#include "Orbline/Scripts/Gameplay/Scene/LevelBoostBar.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/BoostManager.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

// Looked up on each call instead of being kept, so callers get null when no level component exists
// and must test for it.
GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

BoostManager* Stock() { return BoostManager::Instance(); }

void Notice(const std::string& text, float seconds) {
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(text, seconds);
}

}  // namespace

// The -1 also serves as a refusal: CanAwardBoost turns down each kind that has no bubble here,
// PeekUp among them.
int LevelBoostBar::BubbleOf(BoostType kind) {
    switch (kind) {
    case BoostType::Magic: return BubbleIds::MAGIC;
    case BoostType::Bomb: return BubbleIds::BOMB;
    case BoostType::Fireball: return BubbleIds::FIREBALL;
    case BoostType::Snake: return BubbleIds::SNAKE;
    default: return -1;
    }
}

// Arrive passes this to the level monitor once per booster used, so a bomb is reported as 3 and a
// fireball or snake as 4.
int LevelBoostBar::ShotWeight(BoostType kind) {
    switch (kind) {
    case BoostType::Magic: return 2;
    case BoostType::Bomb: return 3;
    case BoostType::PeekUp: return 1;
    case BoostType::Fireball:
    case BoostType::Snake: return 4;
    default: return 0;
    }
}

// These are row names, not texts: BoostButtonPressed parses the name into a row id and shows a
// notice only if that succeeds.
std::string LevelBoostBar::BlockingRow(BoostType kind) {
    switch (kind) {
    case BoostType::Arrow: return "ID_BOOST_ARROW_WASTE";
    case BoostType::DoubleScore: return "ID_BOOST_DOUBLE_SCORE_WASTE";
    case BoostType::ThreeBubbles: return "ID_BOOST_THREE_BALL_WASTE";
    case BoostType::Magic: return "ID_BOOST_MAGIC_WASTE";
    case BoostType::Bomb: return "ID_BOOST_BOMB_WASTE";
    case BoostType::PeekUp: return "ID_BOOST_PEEK_WASTE";
    case BoostType::Fireball: return "ID_FIREBALL_WASTE";
    case BoostType::Snake: return "ID_SNAKE_WASTE";
    default: return {};
    }
}

// The pause that BoostButtonPressed sets for the icon's flight makes this false too, so buttons
// look unusable until play resumes.
bool LevelBoostBar::IsGameActive(const GameplayController& rules) {
    return rules.gameStarted() && rules.allLoadingDone && !rules.gameEnded() && !rules.IsGameAboutToWin() &&
           !rules.gamePaused && rules.HasLoadedBubble();
}

// Only the same booster blocks itself: with a bomb loaded, Bomb is refused, while Fireball is
// allowed and would replace the bomb.
bool LevelBoostBar::CanAwardBoost(const GameplayController& rules, BoostType kind) {
    if (!IsGameActive(rules)) return false;
    const int bubble = BubbleOf(kind);
    if (bubble < 0) return false;
    return !rules.HasLoadedBoostBall(bubble);
}

int LevelBoostBar::Count(BoostType kind) {
    BoostManager* boosts = Stock();
    return boosts != nullptr ? boosts->GetBoostCount(kind) : 0;
}

// Hides the drawer to match open_, which starts false, so that the first Toggle opens it.
void LevelBoostBar::Awake() {
    if (drawer) drawer->gameObject()->SetActive(false);
    if (toggleIcon) toggleIcon->SetSprite(openSprite);
}

void LevelBoostBar::OnEnable() {
    // Registered under this component's address, which OnDisable uses to remove it. The handler
    // needs no instance state, since the boosters act on the rules alone.
    BoostManager::AwardPreLevelBoost.Add(this, [](BoostType kind) { ApplyPreLevelBoost(kind); });
}

void LevelBoostBar::OnDisable() { BoostManager::AwardPreLevelBoost.Remove(this); }

// The touch switch lives in the rules, so a bar destroyed with its drawer open must give it back
// here, or the level would stay without aim.
void LevelBoostBar::OnDestroy() { HoldAim(false); }

void LevelBoostBar::ApplyPreLevelBoost(BoostType kind) {
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (rules == nullptr) return;
    switch (kind) {
    case BoostType::Arrow:
        // An arrow already at its full length is left alone, and so are its dots.
        if (rules->_shootArrow.CanIncreaseLength()) {
            rules->_shootArrow.IncreaseArrowLength();
            rules->UpdateDotColor(true);
        }
        break;
    case BoostType::DoubleScore: rules->ActivateDoubleScoreBoost(); break;
    case BoostType::ThreeBubbles:
        if (rules->CanAwardBonusWaitingBubble()) rules->ActivateBonusWaitingBubbleBoost();
        break;
    case BoostType::PlusBalls: rules->ActivatePlusBallsBoost(); break;
    default: ZorvLog::Error("LevelBoostBar: " + Zorv::ZorvEnum::ToText(kind) + " is no pre-level booster"); return;
    }
    // Plays what the rules have just reported at once, without waiting for the next frame step. An
    // unknown kind has returned before this.
    level->DispatchEvents();
}

// Returning true means the booster is spent, not yet applied: the loaded bubble changes only when
// Arrive runs, FLIGHT_TIME (0.5 s) later.
bool LevelBoostBar::BoostButtonPressed(BoostType kind, engine::Vec3 from) {
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    const std::string name = Zorv::ZorvEnum::ToText(kind);
    // flying_ is tested beside the pause because a menu closed in mid-flight may resume play while
    // the icon is still on its way; a second press must not start another flight then.
    if (rules == nullptr || !IsGameActive(*rules) || flying_) {
        ZorvLog::Info("LevelBoostBar: no level to use " + name + " on now");
        return false;
    }
    if (!CanAwardBoost(*rules, kind)) {
        const auto row = Localization::Instance().ParseRowId(BlockingRow(kind));
        if (row) Notice(TextStrings::Get(*row), REFUSAL_SECONDS);
        return false;
    }
    BoostManager* boosts = Stock();
    // SpendBoost takes from the stock, so it comes after the tests that can refuse without cost. A
    // missing inventory is treated like an empty stock.
    if (boosts == nullptr || !boosts->SpendBoost(kind)) {
        // No shop to buy boosters from yet.
        Notice(TextStrings::Get(Localization::rowIds::ID_BOOSTER_SHOP) + ": " +
                   TextStrings::Get(Localization::rowIds::ID_COMING_SOON),
               REFUSAL_SECONDS);
        return false;
    }

    // Play waits while the icon flies onto the loaded bubble.
    SetOpen(false);
    // Closing the drawer has just given back the touches it held; from here the pause keeps them
    // off until Arrive.
    flying_ = true;
    level->SetPaused(true);
    engine::Transform* root = flightRoot ? flightRoot.get() : transform();
    engine::RectTransform* rt = UiBuilder::Rect("BoostFlight", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {130.0f, 130.0f});
    rt->SetPosition(engine::Vec2{from.x, from.y});
    std::string sprite;
    if (SpriteLoader::HasInstance()) {
        if (auto icon = SpriteLoader::Instance()->GetBoostIconSprite(kind)) sprite = icon->name;
    }
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, engine::Color::white(), false);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // Without a main camera the target stays at the button, and the tween is still started so that
    // its completion can apply the booster already spent.
    engine::Vec3 to = from;
    if (engine::Camera* camera = engine::Camera::main()) {
        const BoardVec2 loaded = rules->GetLoadedBubblePos();
        // The loaded bubble's position is a board point in the world, while the icon moves in UI
        // space, hence the conversion. The tween below keeps the button's own depth.
        to = camera->WorldToScreenPoint(engine::Vec3{loaded.x, loaded.y, 0.0f});
    }
    // The completion runs half a second later, when the icon or the bar may be gone, so it holds
    // refs and tests each before use.
    engine::Ref<LevelBoostBar> self = this;
    engine::Ref<engine::GameObject> icon = rt->gameObject();
    engine::Tween::Move(rt->gameObject(), engine::Vec3{to.x, to.y, from.z}, FLIGHT_TIME)
        .Ease(engine::Ease::ExpoInOut)
        .OnComplete([self, icon, kind] {
            if (icon) engine::Object::Destroy(icon.get());
            if (self) self->Arrive(kind);
        });
    return true;
}

void LevelBoostBar::Arrive(BoostType kind) {
    // Cleared before the level is looked up, so the bar is not left blocked when the level has
    // gone during the flight.
    flying_ = false;
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (rules == nullptr) return;
    // Done while play is still paused, so no shot can leave with the old bubble after the booster
    // was paid for.
    rules->ConvertToBoostBubble(BubbleOf(kind));
    if (LevelPlayMonitor* monitor = LevelPlayMonitor::Instance()) monitor->BoostUsed(ShotWeight(kind));
    if (BaseManager::HasInstance()) {
        BaseManager::Instance()->CreatePlayAudioObject(
            engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("boosterApplied")));
    }
    // A pause menu or a question opened meanwhile keeps play held; they let it go themselves.
    GameSceneController* scene = GameSceneController::HasInstance() ? GameSceneController::Instance() : nullptr;
    const bool heldElsewhere = scene != nullptr && (scene->IsPauseMenuOpen() || scene->openDialog() != nullptr);
    if (!heldElsewhere) level->SetPaused(false);
    // Runs even when play stays held, so the changed bubble shows behind an open menu too.
    level->DispatchEvents();
}

void LevelBoostBar::Toggle() { SetOpen(!open_); }

// Asking for the state it already has does nothing, so the aim is taken or given back once per
// change. open_ switches at once and tells where the drawer is heading, not how far its animation
// is.
void LevelBoostBar::SetOpen(bool open) {
    if (!drawer) return;
    engine::GameObject* go = drawer->gameObject();
    if (open == open_) return;
    open_ = open;
    HoldAim(open);
    if (toggleIcon) toggleIcon->SetSprite(open ? closeSprite : openSprite);
    // A close still shrinking would otherwise switch the drawer off at its end, even if it had
    // been reopened meanwhile.
    engine::Tween::CancelAll(go);
    if (open) {
        go->SetActive(true);
        go->transform()->SetLocalScale({1.0f, 0.2f, 1.0f});
        engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, DRAWER_TIME).Ease(engine::Ease::BackOut).Unscaled();
        if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneOpen();
        return;
    }
    // Closing takes 0.2 * 0.7 = 0.14 s, and the drawer is deactivated only afterwards so that the
    // shrinking can be seen.
    engine::Ref<engine::GameObject> target = go;
    engine::Tween::Scale(go, {1.0f, 0.2f, 1.0f}, DRAWER_TIME * 0.7f).Ease(engine::Ease::QuadIn).Unscaled().OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

// Takes the touch switch only if it is on. If something else had turned it off before the drawer
// opened, holdsAim_ stays false and closing leaves it off. Without rules there is nothing to give
// back, so the hold is just forgotten.
void LevelBoostBar::HoldAim(bool hold) {
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (rules == nullptr) {
        holdsAim_ = false;
        return;
    }
    if (hold && !holdsAim_ && rules->IsGameTouchActive) {
        holdsAim_ = true;
        rules->IsGameTouchActive = false;
    } else if (!hold && holdsAim_) {
        holdsAim_ = false;
        // A peek or a certain win keeps touches off on its own account.
        if (!rules->IsPeeking && !rules->IsGameAboutToWin()) rules->IsGameTouchActive = true;
    }
}
