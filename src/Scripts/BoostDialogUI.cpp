/*
 * Turns a press on a booster button into one outcome and carries it out. BoostButtonPressed
 * gathers the phase, the picks and the stock, Decide chooses, and the result is a toggled pick, a
 * notice, a flight or the buy panel. An in-level use spends first, then SpawingBubble pauses the
 * level, SpawnMoveToBubble flies the icon, and ApplyInLevel changes the level on arrival and
 * normally lifts the pause. Pre-level kinds arrive later through the BoostManager event and go to
 * AwardPreLevelBoost. myBoost and spawnPos carry the last press over to the panel and the flight.
 */
#include "Scripts/BoostDialogUI.h"

#include <utility>

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scripts/Special/BubbleHolder.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/BoostManager.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/BuyBoostItemUI.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/VerticalBoostButton.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"

namespace {

std::string Name(BoostType kind) { return Zorv::ZorvEnum::ToText(kind); }

void Notice(const std::string& text, float seconds) {
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(text, seconds);
}

}  // namespace

// ---- the rules of a press ---------------------------------------------------------------------------------------

BoostDialogUI::Press BoostDialogUI::Decide(BoostType boost, bool gameActive, bool picked, int held, bool useful) {
    // The pick is tested before the stock, because picking already took the booster out. With one
    // Arrow held, the first press gives Pick and leaves 0; the second must give Unpick, where a
    // test of the stock first would give Buy.
    if (BoostManager::IsPreLevel(boost)) {
        if (gameActive) return Press::WrongPhase;
        if (picked) return Press::Unpick;
        return held > 0 ? Press::Pick : Press::Buy;
    }
    if (BoostManager::IsInLevel(boost)) {
        if (!gameActive) return Press::WrongPhase;
        // Usefulness comes before the stock, so a player who holds none is told the reason instead
        // of being offered a purchase that would do nothing now.
        if (!useful) return Press::Refuse;
        return held > 0 ? Press::Use : Press::Buy;
    }
    return Press::NoPanel;
}

int BoostDialogUI::BubbleOf(BoostType boost) {
    switch (boost) {
    case BoostType::Magic: return BubbleIds::MAGIC;
    case BoostType::Bomb: return BubbleIds::BOMB;
    case BoostType::Fireball: return BubbleIds::FIREBALL;
    case BoostType::Snake: return BubbleIds::SNAKE;
    default: return -1;
    }
}

// Kinds not listed weigh 0: DoubleScore and PlusBalls still reach the level's monitor, but as 0
// shots.
int BoostDialogUI::ShotWeight(BoostType boost) {
    switch (boost) {
    case BoostType::Magic: return 2;
    case BoostType::Bomb:
    case BoostType::Arrow: return 3;
    case BoostType::PeekUp: return 1;
    case BoostType::Fireball:
    case BoostType::Snake: return 4;
    case BoostType::ThreeBubbles: return 5;
    default: return 0;
    }
}

std::string BoostDialogUI::BlockingRow(BoostType boost) {
    switch (boost) {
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

std::string BoostDialogUI::GetBlockingReason(BoostType boost) {
    const std::string row = BlockingRow(boost);
    // PlusBalls has no row and ends here; a row name that ParseRowId does not know ends in the
    // same empty text below.
    if (row.empty()) return {};
    const auto id = Localization::Instance().ParseRowId(row);
    return id ? TextStrings::Get(*id) : std::string();
}

// Looked up on each call and not kept, since a level's component can come and go while this dialog
// lives.
GameplayControllerComponent* BoostDialogUI::controller() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

GameplayController* BoostDialogUI::rules() {
    GameplayControllerComponent* level = controller();
    return level != nullptr ? level->rules() : nullptr;
}

bool BoostDialogUI::IsGameActive() const {
    const GameplayController* level = rules();
    // A pause, a tutorial or a flight already underway hold play: nothing is used meanwhile.
    return level != nullptr && level->gameStarted() && level->allLoadingDone && !level->gameEnded() &&
           !level->IsGameAboutToWin() && !level->gamePaused && level->HasLoadedBubble();
}

bool BoostDialogUI::CanAwardBoost(BoostType boost) const {
    if (!IsGameActive()) return false;
    // Not null here: IsGameActive has already returned false for a missing level.
    GameplayController* level = rules();
    switch (boost) {
    case BoostType::Arrow: return level->_shootArrow.CanIncreaseLength();
    case BoostType::DoubleScore: return !level->HasDoubleScore();
    case BoostType::ThreeBubbles: return level->CanAwardBonusWaitingBubble();
    case BoostType::PeekUp: return !level->IsPeeking;
    case BoostType::Magic:
    case BoostType::Bomb:
    case BoostType::Fireball:
    // The four ball kinds are refused only when the same ball is already loaded. With a Bomb in
    // the launcher a second Bomb is refused, while the other three are each checked against their
    // own ball.
    case BoostType::Snake: return !level->HasLoadedBoostBall(BubbleOf(boost));
    default: return true;
    }
}

// ---- life cycle -------------------------------------------------------------------------------------------------

void BoostDialogUI::Awake() {
    Zorv::ZorvSingletonSafe<BoostDialogUI>::Awake();
    Init();
}

// Runs its body once. The press, Show and ClosePressed call it too, so the rows are collected and
// the panel hidden even when one of them comes before Awake.
void BoostDialogUI::Init() {
    if (inited_) return;
    inited_ = true;
    // Rows assigned in the scene win; the children are searched only when none were.
    if (buyBoostItems.empty()) {
        for (BuyBoostItemUI* row : gameObject()->GetComponentsInChildren<BuyBoostItemUI>(true)) buyBoostItems.emplace_back(row);
    }
    if (content) content->gameObject()->SetActive(false);
}

void BoostDialogUI::Start() {
    // The level shows the icon of the booster it gives for free at its unlock level, and of a doubled score.
    GameplayControllerComponent* level = controller();
    if (level == nullptr) return;
    engine::Ref<BoostDialogUI> self = this;
    level->onEvent.Add(this, [self](const GameplayEvent& e) {
        if (self && e.kind == GameplayEventKind::BoostIcon) self->SpawnPreLevelBoost(static_cast<BoostType>(e.value));
    });
    // Tells OnDestroy that there is a listener to take off; without a level at Start none was
    // added.
    listensToLevel_ = true;
}

void BoostDialogUI::OnEnable() {
    engine::Ref<BoostDialogUI> self = this;
    // The hand-over in BoostManager keeps a pick on its list while this event has no listener.
    // Disabling this dialog therefore delays the picks, as long as nothing else listens, and does
    // not lose them.
    BoostManager::AwardPreLevelBoost.Add(this, [self](BoostType kind) {
        if (self) self->AwardPreLevelBoost(kind);
    });
}

void BoostDialogUI::OnDisable() { BoostManager::AwardPreLevelBoost.Remove(this); }

void BoostDialogUI::OnDestroy() {
    // Gives touches back if the dialog is destroyed with its panel open; otherwise the level would
    // stay deaf to them.
    HoldTouch(false);
    // The level's component may be gone first when a scene is torn down, hence the second test.
    if (listensToLevel_ && GameplayControllerComponent::HasInstance()) {
        GameplayControllerComponent::Instance()->onEvent.Remove(this);
    }
    Zorv::ZorvSingletonSafe<BoostDialogUI>::OnDestroy();
}

// ---- a press ----------------------------------------------------------------------------------------------------

void BoostDialogUI::BoostButtonPressed(BoostType boost, engine::Transform* from) {
    ZorvLog::Dbg("BoostButtonPressed: " + Name(boost));
    Init();
    spawnPos = from;
    myBoost = boost;
    BoostManager* stock = BoostManager::Instance();
    const bool active = IsGameActive();
    // The IsPreLevel test goes first because IsPreLevelBoostActivated logs an error for any other
    // kind.
    const bool picked = BoostManager::IsPreLevel(boost) && stock->IsPreLevelBoostActivated(boost);
    const bool useful = BoostManager::IsInLevel(boost) && CanAwardBoost(boost);
    // An icon already on its way holds play: a second one waits for the next press.
    if (flying_ && BoostManager::IsInLevel(boost)) return;
    switch (Decide(boost, active, picked, stock->GetBoostCount(boost), useful)) {
    case Press::WrongPhase:
        if (BoostManager::IsPreLevel(boost)) {
            ZorvLog::Error("Game is active and buying pre level boost");
        } else {
            ZorvLog::Error("Game is not active and buying game level boost: " + Name(boost));
        }
        return;
    case Press::Unpick:
    case Press::Pick:
        // Only a pick pays; an un-pick skips the spend. The true passed to TogglePreLevelBoost
        // matters only on removal, so one call serves both ways. With 3 held, a pick leaves 2 and
        // the next press brings back 3. A spend that fails falls through to the panel.
        if (!picked && !stock->SpendBoost(boost)) break;
        ZorvLog::Info("Toggle pre level boost :" + Name(boost));
        stock->TogglePreLevelBoost(boost, true);
        return;
    case Press::Refuse: Notice(GetBlockingReason(boost), REFUSAL_SECONDS); return;
    case Press::Use:
        // Paid at take-off, before the flight, so the stock shown on the buttons drops at once and
        // the same booster cannot be spent twice.
        if (!stock->SpendBoost(boost)) break;
        ZorvLog::Info("Awarding boost: " + Name(boost));
        SpawingBubble(boost);
        return;
    case Press::Buy:
    case Press::NoPanel: break;
    }
    // Reached by Buy, by NoPanel and by a spend that failed. For a kind without a panel, Show
    // closes whatever is open.
    Show();
}

// ---- the buy panel ----------------------------------------------------------------------------------------------

bool BoostDialogUI::IsPanelOpen() const { return content && content->gameObject()->activeSelf(); }

void BoostDialogUI::Show() {
    Init();
    if (!BoostManager::IsPreLevel(myBoost) && !BoostManager::IsInLevel(myBoost)) {
        ClosePressed();
        return;
    }
    if (titleText) titleText->SetText(Extensions::GetName(myBoost));
    if (descriptionText) descriptionText->SetText(Extensions::GetDescription(myBoost));
    std::string sprite;
    if (SpriteLoader::HasInstance()) {
        if (auto found = SpriteLoader::Instance()->GetBoostIconSprite(myBoost)) sprite = found->name;
    }
    if (icon) icon->SetSprite(sprite);
    // Each row gets the same unit price, already adjusted by the configuration.
    const int unit = BoostManager::Instance()->GetCost(myBoost);
    for (const engine::Ref<BuyBoostItemUI>& row : buyBoostItems) {
        if (row) row->Set(sprite, unit);
    }
    if (!content) return;
    content->gameObject()->SetActive(true);
    content->Show();
    // Held only once the panel is really open. The return above for a missing panel must stay
    // ahead of it, since ClosePressed would then have nothing to close and would never release the
    // touches.
    HoldTouch(true);
}

void BoostDialogUI::ClosePressed() {
    Init();
    if (!content || !content->gameObject()->activeSelf()) return;
    engine::Ref<BoostDialogUI> self = this;
    // Touches come back and the object is hidden only when the closing animation reports its end.
    // Until then IsPanelOpen stays true and taps do not reach the level.
    content->Close([self] {
        if (!self) return;
        self->HoldTouch(false);
        if (self->content) self->content->gameObject()->SetActive(false);
    });
}

void BoostDialogUI::BuyBoostPressed(int count, int price) {
    // A refused purchase leaves the panel open behind the gem shop or the notice, so the player
    // can try again.
    if (!BoostManager::Instance()->BuyBoost(myBoost, count, price)) {
        if (openGemShop) {
            openGemShop();
        } else {
            // The gem shop is not built yet: say so rather than leave the tap unanswered.
            Notice(TextStrings::Get(Localization::rowIds::ID_GOLD) + ": " +
                       TextStrings::Get(Localization::rowIds::ID_COMING_SOON),
                   REFUSAL_SECONDS);
        }
        return;
    }
    // The order of the tests matters: SpendBoost is last, so nothing is taken unless the kind
    // helps the level right now. Buying 3 Magic into an empty stock during play adds 3 and uses 1,
    // leaving 2; when it would not help, all 3 stay in the stock.
    if (BoostManager::IsInLevel(myBoost) && CanAwardBoost(myBoost) && BoostManager::Instance()->SpendBoost(myBoost)) {
        SpawingBubble(myBoost);
        if (Subscriptions::SubscriptionManager::HasInstance()) {
            Subscriptions::SubscriptionManager::Instance()->OnBoosterUsed(myBoost);
        }
    }
    ClosePressed();
}

// holdsTouch_ records that this dialog was the one to switch touches off. If they were already off
// when the panel opened, the flag stays false and closing does not switch them on over the head of
// whoever did it. Repeated calls with the same value change nothing.
void BoostDialogUI::HoldTouch(bool hold) {
    GameplayController* level = rules();
    if (level == nullptr) {
        // The level that was held is gone, so the claim is dropped and cannot be carried over to
        // the next one.
        holdsTouch_ = false;
        return;
    }
    if (hold && !holdsTouch_ && level->IsGameTouchActive) {
        holdsTouch_ = true;
        level->IsGameTouchActive = false;
    } else if (!hold && holdsTouch_) {
        holdsTouch_ = false;
        // A peek or a certain win keeps touches off on its own account.
        if (!level->IsPeeking && !level->IsGameAboutToWin()) level->IsGameTouchActive = true;
    }
}

// ---- in-level use -----------------------------------------------------------------------------------------------

void BoostDialogUI::SpawingBubble(BoostType boost) {
    GameplayControllerComponent* level = controller();
    if (level == nullptr) return;
    // Paired with the release in ApplyInLevel, which runs when the icon lands. Any change to the
    // flight must still end in that call, or the level stays paused.
    level->SetPaused(true);
    // The drawer gets out of the way: the next thing the player does is shoot.
    if (VerticalBoostButton* drawer = engine::FindObjectOfType<VerticalBoostButton>()) drawer->Close();
    std::string sprite;
    if (boost == BoostType::Fireball || boost == BoostType::Snake) {
        // The flying picture is the bubble the loaded one becomes.
        if (BubbleHolder::HasInstance()) {
            const auto& bubbles = BubbleHolder::Instance()->BubbleSprites;
            const size_t index = boost == BoostType::Fireball ? 16 : 17;
            // The bounds test covers a shorter sprite list: Snake needs at least 18 entries.
            // Without a picture the flight still runs, because its end is what applies the
            // booster.
            if (index < bubbles.size()) sprite = bubbles[index];
        }
    } else if (SpriteLoader::HasInstance()) {
        if (auto found = SpriteLoader::Instance()->GetBoostIconSprite(boost)) sprite = found->name;
    }
    engine::Ref<BoostDialogUI> self = this;
    SpawnMoveToBubble(sprite, [self, boost] {
        if (self) self->ApplyInLevel(boost);
    });
}

void BoostDialogUI::SpawnMoveToBubble(const std::string& sprite, std::function<void()> onComplete) {
    GameplayController* level = rules();
    engine::Transform* root = flightRoot ? flightRoot.get() : transform();
    engine::RectTransform* rt = UiBuilder::Rect("BoostFlight", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                {FLIGHT_ICON, FLIGHT_ICON});
    // Without a button to start from, the icon starts at the middle of its parent, where the
    // anchors put it.
    const engine::Vec3 from = spawnPos ? spawnPos->position() : rt->position();
    rt->SetPosition(from);
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, engine::Color::white(), false);
    // The icon must not catch taps while it crosses the screen.
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // Without a camera or a level the target stays the start. The tween then goes nowhere but
    // still lasts FLIGHT_TIME and completes, so onComplete is called in that case too.
    engine::Vec3 to = from;
    if (engine::Camera* camera = engine::Camera::main(); camera != nullptr && level != nullptr) {
        const BoardVec2 loaded = level->GetLoadedBubblePos();
        // The bubble lies in world space and the icon in the UI, so the target is converted to
        // screen coordinates. The tween below takes only x and y from it and keeps the icon's own
        // depth.
        to = camera->WorldToScreenPoint(engine::Vec3{loaded.x, loaded.y, 0.0f});
    }
    flying_ = true;
    engine::Ref<BoostDialogUI> self = this;
    engine::Ref<engine::GameObject> flying = rt->gameObject();
    engine::Tween::Move(rt->gameObject(), engine::Vec3{to.x, to.y, from.z}, FLIGHT_TIME)
        .Ease(engine::Ease::ExpoInOut)
        .OnComplete([self, flying, onComplete = std::move(onComplete)] {
            // Cleared before the callback, so code run by the callback already sees IsFlying as
            // false. The callback runs even when this dialog is gone, which is why the one passed
            // by SpawingBubble tests its own reference.
            if (self) self->flying_ = false;
            if (onComplete) onComplete();
            if (flying) engine::Object::Destroy(flying.get());
        });
}

void BoostDialogUI::ApplyInLevel(BoostType boost) {
    GameplayControllerComponent* level = controller();
    GameplayController* game = rules();
    // The level may have ended during the flight; there is then nothing to change and no pause to
    // lift.
    if (game == nullptr) return;
    switch (boost) {
    case BoostType::Magic:
    case BoostType::Bomb:
    case BoostType::Fireball:
    case BoostType::Snake: game->ConvertToBoostBubble(BubbleOf(boost)); break;
    case BoostType::PeekUp:
        game->AwardPeekUp();
        if (BaseManager::HasInstance()) BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxPeek);
        break;
    default: ZorvLog::Error("Awarding unknown boost: " + Name(boost)); break;
    }
    // Reported on arrival, not at the press. A Bomb adds 3 here, a Fireball 4.
    if (LevelPlayMonitor* monitor = LevelPlayMonitor::Instance()) monitor->BoostUsed(ShotWeight(boost));
    PlayApplied(boost);
    // A pause menu or a question opened meanwhile keeps play held; they let it go themselves.
    GameSceneController* scene = GameSceneController::HasInstance() ? GameSceneController::Instance() : nullptr;
    const bool heldElsewhere = scene != nullptr && (scene->IsPauseMenuOpen() || scene->openDialog() != nullptr);
    if (!heldElsewhere) level->SetPaused(false);
    level->DispatchEvents();
}

void BoostDialogUI::PlayApplied(BoostType boost) {
    // The dialog's own source wins over the shared clip. Both the in-level and the pre-level path
    // end here, so the quests count either sort.
    if (myAudio) {
        myAudio->Play();
    } else if (BaseManager::HasInstance()) {
        BaseManager::Instance()->CreatePlayAudioObject(
            engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("boosterApplied")));
    }
    if (ZorvQuestManager::HasInstance()) ZorvQuestManager::Instance()->BoostUsed(boost);
}

// ---- pre-level boosters -----------------------------------------------------------------------------------------

void BoostDialogUI::SpawnPreLevelBoost(BoostType boost) {
    // Points at the member string for the kind, so the effect is created in one place below. A
    // kind outside the four returns without an effect.
    const std::string* prefab = nullptr;
    switch (boost) {
    case BoostType::Arrow: prefab = &boostPower_Arrow; break;
    case BoostType::DoubleScore: prefab = &boostPower_DoubleScore; break;
    case BoostType::ThreeBubbles: prefab = &boostPower_ThreeBubble; break;
    case BoostType::PlusBalls: prefab = &boostPower_PlusBalls; break;
    default: ZorvLog::Error("Awarding unknown boost: " + Name(boost)); return;
    }
    if (prefab->empty()) return;
    engine::Transform* root = flightRoot ? flightRoot.get() : transform();
    if (engine::GameObject* effect = engine::Resources::Instantiate(*prefab, root)) {
        // The destruction is delayed by EFFECT_LIFE, one second, so the effect removes itself and
        // nobody has to keep it.
        engine::Object::Destroy(effect, EFFECT_LIFE);
    }
}

// Spends nothing, since the stock was charged when the kind was picked. The pick is already off
// the stored list when BoostManager calls this.
void BoostDialogUI::AwardPreLevelBoost(BoostType boost) {
    GameplayControllerComponent* level = controller();
    GameplayController* game = rules();
    if (game == nullptr) return;
    switch (boost) {
    case BoostType::Arrow:
        SpawnPreLevelBoost(boost);
        game->_shootArrow.IncreaseArrowLength();
        game->UpdateDotColor(true);
        break;
    case BoostType::DoubleScore:
        SpawnPreLevelBoost(boost);
        game->ActivateDoubleScoreBoost();
        break;
    case BoostType::ThreeBubbles:
        SpawnPreLevelBoost(boost);
        game->ActivateBonusWaitingBubbleBoost();
        break;
    case BoostType::PlusBalls:
        SpawnPreLevelBoost(boost);
        game->ActivatePlusBallsBoost();
        break;
    default: ZorvLog::Error("Awarding unknown boost: " + Name(boost)); break;
    }
    // Arrow counts as 3 and ThreeBubbles as 5.
    if (LevelPlayMonitor* monitor = LevelPlayMonitor::Instance()) monitor->BoostUsed(ShotWeight(boost));
    PlayApplied(boost);
    level->DispatchEvents();
}
