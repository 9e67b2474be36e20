/*
 * Drives the bonus level's top panel along two paths. Level events reach OnLevelEvent, which opens
 * the panel or starts a reward picture whose landing writes the count and pulses an icon. The
 * clock has no event: LateUpdate polls the rules and Sync redraws the bar and the time. Subscribe
 * must succeed before any event arrives, so Start tries it and LateUpdate repeats it until the
 * level component exists.
 */
#include "Orbline/Scripts/Gameplay/Scene/BonusTopPanel.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/Screen/ScreenShapeWatch.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

}  // namespace

void BonusTopPanel::Start() { Subscribe(); }

// Returns false while there is no level component yet. The flag keeps a repeated call from adding
// a second handler, which would fly every reward twice.
bool BonusTopPanel::Subscribe() {
    if (subscribed_) return true;
    GameplayControllerComponent* level = Level();
    if (level == nullptr) return false;
    engine::Ref<BonusTopPanel> self = this;
    level->onEvent.Add(this, [self](const GameplayEvent& e) {
        if (self) self->OnLevelEvent(e);
    });
    subscribed_ = true;
    return true;
}

void BonusTopPanel::OnDestroy() {
    // The level component may be destroyed before this panel, and then there is nothing to remove
    // the handler from.
    if (subscribed_ && GameplayControllerComponent::HasInstance()) GameplayControllerComponent::Instance()->onEvent.Remove(this);
}

void BonusTopPanel::OnLevelEvent(const GameplayEvent& e) {
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (rules == nullptr || !rules->isBonusLevel()) return;
    switch (e.kind) {
    case GameplayEventKind::TopPanelShown: Show(); break;
    // For this event, value carries the bubble's kind, x the new count and point the place of the
    // burst.
    case GameplayEventKind::RewardCounter: OnReward(e.value, e.x, e.point); break;
    default: break;
    }
}

void BonusTopPanel::Show() {
    if (!panel) return;
    engine::GameObject* go = panel->gameObject();
    // A repeated event must not set the counters back to 0 in the middle of a level.
    if (go->activeSelf()) return;
    go->SetActive(true);
    if (coinCountTxt) coinCountTxt->SetText("0");
    if (boosterCountTxt) boosterCountTxt->SetText("0");
    go->transform()->SetLocalScale({1.0f, 0.6f, 1.0f});
    engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, 0.3f).Ease(engine::Ease::BackOut).Unscaled();
}

void BonusTopPanel::LateUpdate() {
    if (!subscribed_) Subscribe();
    if (panel && matchHeightOf) panel->SetSizeDelta({panel->sizeDelta().x, matchHeightOf->sizeDelta().y});
    GameplayControllerComponent* level = Level();
    // Returns without going to sleep, so the next frame can try again to find the level and
    // subscribe.
    if (level == nullptr || level->rules() == nullptr) return;
    if (level->rules()->isBonusLevel()) {
        Sync(*level->rules());
        return;
    }
    // Outside a bonus level only the height it keeps has work, and that follows the level's panel, which the
    // HUD fits only when the screen changes shape (and then wakes the watchers).
    if (subscribed_ && ScreenShapeWatch::Sleepable(this)) engine::World::SleepLateUpdate(this);
}

void BonusTopPanel::Sync(const GameplayController& rules) {
    // The clamp keeps the bar's fill between 0 and 1 whatever the clock reads: 45 s left of 90
    // gives 0.5.
    const float left = std::clamp(rules.BonusTimeLeft(), 0.0f, GameplayController::BONUS_LEVEL_TIME);
    if (progressBarFill) progressBarFill->SetFillAmount(left / GameplayController::BONUS_LEVEL_TIME);
    const int seconds = static_cast<int>(left);
    // Text and colour are redone only when the whole second changes: 9.9 and 9.1 both show as 9.
    // The field starts at -1, which no clamped time can equal, so the first reading is always
    // written.
    if (timerTxt && seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        timerTxt->SetText(Zorv::ZorvStringLib::GetTimeStringFromSeconds(seconds));
        // The last seconds warm up, as the character's tension does.
        timerTxt->SetColor(rules.CriticalTime() ? engine::Color::FromBytes(0xFF, 0x6A, 0x55) : engine::Color::white());
    }
}

// Picks the sprite, the text to fly to and the icon to pulse by the bubble's kind, then hands the
// rest to a tween. Kinds other than the three rewards are ignored.
void BonusTopPanel::OnReward(int special, int counter, BoardVec2 world) {
    std::string sprite;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> pulse;
    switch (special) {
    case BubbleSpecialIds::BONUS_COIN:
        sprite = coinSprite;
        text = coinCountTxt;
        pulse = coinRewardImage;
        break;
    case BubbleSpecialIds::BONUS_BOOSTER:
        sprite = boosterSprite;
        text = boosterCountTxt;
        pulse = boosterRewardImage;
        break;
    case BubbleSpecialIds::BONUS_TIME:
        sprite = timeSprite;
        text = boosterCountTxt;
        pulse = timerBonusUIImage;
        break;
    default: return;
    }
    // A time bubble's count is the clock, which Sync shows; its picture still flies to the booster counter.
    const bool showsCount = special != BubbleSpecialIds::BONUS_TIME;
    engine::Ref<BonusTopPanel> self = this;
    // Each flight keeps the count from its own event. If two coins burst in quick succession with
    // counts 3 and 4, the text shows 3 at the first landing and 4 at the second, as all flights
    // last equally long.
    auto arrived = [self, text, pulse, counter, showsCount] {
        if (!self) return;
        if (showsCount && text) text->SetText(std::to_string(counter));
        self->Pulse(pulse.get());
    };
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* root = flightRoot ? flightRoot.get() : transform();
    // Without a camera or a target text no path can be worked out, so the reward takes effect at
    // once and flying_ is not touched.
    if (camera == nullptr || !text) {
        arrived();
        return;
    }
    const engine::Vec3 from = camera->WorldToScreenPoint(engine::Vec3{world.x, world.y, 0.0f});
    const engine::Vec3 to = text->transform()->position();
    engine::RectTransform* rt = UiBuilder::Rect("RewardFlight", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                {PICTURE_SIZE, PICTURE_SIZE});
    rt->SetPosition(engine::Vec2{from.x, from.y});
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, engine::Color::white(), false);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    ++flying_;
    engine::Ref<engine::GameObject> picture = rt->gameObject();
    engine::Tween::Move(rt->gameObject(), engine::Vec3{to.x, to.y, from.z}, FLIGHT_TIME)
        .Ease(engine::Ease::QuadIn)
        .OnComplete([self, picture, arrived] {
            // The picture hangs under flightRoot when that is set and can outlive this panel, so
            // it is destroyed even when self is gone.
            if (self) --self->flying_;
            if (picture) engine::Object::Destroy(picture.get());
            arrived();
        });
}

void BonusTopPanel::Pulse(engine::RectTransform* target) {
    if (target == nullptr) return;
    engine::GameObject* go = target->gameObject();
    // A pulse still running would pull against the new one. After the cancel the scale is set
    // outright to 1.35, so quick arrivals restart the pulse and do not add up.
    engine::Tween::CancelAll(go);
    go->transform()->SetLocalScale({1.35f, 1.35f, 1.0f});
    engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, 0.3f).Ease(engine::Ease::BackOut).Unscaled();
}

std::string BonusTopPanel::ShownCoins() const { return TextOf(coinCountTxt); }
std::string BonusTopPanel::ShownBoosters() const { return TextOf(boosterCountTxt); }
std::string BonusTopPanel::ShownTime() const { return TextOf(timerTxt); }
// An unset bar reads as 0, the same as a drained one.
float BonusTopPanel::ShownFill() const { return progressBarFill ? progressBarFill->fillAmount() : 0.0f; }
