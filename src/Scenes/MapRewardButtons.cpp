/*
 * Builds each reward button on the map's canvas, adds the component that runs it and gives that
 * component what it drives. Builders of features with a screen take the shared holder from
 * Screens, which looks it up by name on the canvas, so they can run in any order and no pointer is
 * kept between calls. RaiseScreens comes after the last thing the screens must cover. Where a
 * component manages its own button, it sits on a separate stretched entry that stays off until its
 * fields are set.
 */
#include "Scenes/MapRewardButtons.h"

#include "Scripts/LocalGiftUI.h"
#include "Scripts/FreeSocialRewardsButton.h"
#include "Scripts/QuestButton.h"
#include "Scripts/RateDialogUIPrefab.h"
#include "Scripts/StreakVideo/StreakVideo.h"
#include "Scripts/StreakVideo/StreakVideoPanelPrefab.h"
#include "Scripts/QuestWiggleAnimator.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/SocialRewardsScreen.h"
#include "Scripts/SpinWheelButton.h"
#include "Scripts/SpinWheelUIPrefab.h"
#include "Scripts/ZorvQuestUIPrefab.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoUIPrefab.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/components/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;
using Parts = RewardScreenParts;
using namespace ScreenConstants;

constexpr const char* HOLDER = "RewardScreens";
/// The columns' centres: under the gems on the right, under the way home on the left.
constexpr float COLUMN_X = 127.0f;
// Offsets from the top anchor, 190 apart. The right column fills all three rows, the left one uses
// the second and third.
constexpr float ROW_Y[] = {-235.0f, -425.0f, -615.0f};
/// The promoted game's button: on the left, below the bonus level's and the piggy event's place.
constexpr float CROSS_PROMO_Y = -995.0f;
constexpr const char* WIGGLE = "Wiggle";

/// A finished quest waiting to be collected: the icon rocks and swells, then rests a moment, over and over.
void AddWiggle(engine::GameObject* icon) {
    using engine::AnimProperty;
    using engine::Curve;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = WIGGLE;
    clip->loop = true;
    // The track starts and ends at 0 degrees, so the loop restarts without a jump. The rocking
    // fades from 14 to 6 degrees and stops at 0.8 s; the equal keys at 0.8 and 1.4 make a rest of
    // 0.6 s.
    clip->Track("", AnimProperty::RotationZ,
                Curve::FromPoints({{0.0f, 0.0f}, {0.1f, 14.0f}, {0.3f, -14.0f}, {0.5f, 10.0f}, {0.65f, -6.0f},
                                   {0.8f, 0.0f}, {1.4f, 0.0f}}, engine::CurveMode::Smooth));
    // One curve serves both axes, so the icon keeps its proportions. It also settles at 0.8 s, or
    // the swelling would run into the rest.
    const auto swell = Curve::FromPoints({{0.0f, 1.0f}, {0.4f, 1.15f}, {0.8f, 1.0f}, {1.4f, 1.0f}},
                                         engine::CurveMode::Smooth);
    clip->Track("", AnimProperty::ScaleX, swell);
    clip->Track("", AnimProperty::ScaleY, swell);
    engine::AnimatorController controller;
    controller.AddState({WIGGLE, clip, 1.0f});
    controller.SetDefaultState(WIGGLE);
    auto* animator = icon->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // Unscaled time keeps the icon moving even while the game's time scale is zero.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    icon->AddComponent<QuestWiggleAnimator>();
}

}  // namespace

void MapRewardButtons::RegisterPrefabs() {
    SpinWheelUIPrefab::Register();
    ZorvQuestUIPrefab::Register();
    StreakVideoPanelPrefab::Register();
    RateDialogUIPrefab::Register();
    SocialRewardsScreen::Register();
}

// The canvas must not be null. The name is the holder's only key, so a renamed holder would not be
// found and a second one would be made.
engine::Transform* MapRewardButtons::Screens(engine::Transform* canvas) {
    if (engine::Transform* found = canvas->Find(HOLDER)) return found;
    return UiBuilder::Stretch(HOLDER, canvas);
}

void MapRewardButtons::RaiseScreens(engine::Transform* canvas) {
    // The holder takes the last index: 8 when the canvas has nine children. C++17 evaluates the
    // holder expression before the argument, so a holder made by this very call is already
    // counted.
    Screens(canvas)->SetSiblingIndex(canvas->childCount() - 1);
}

void MapRewardButtons::SpinWheel(engine::Transform* canvas) {
    engine::Transform* screens = Screens(canvas);
    engine::GameObject* go = Parts::MapButtonObject(canvas, "SpinWheelButton", "UI/Buttons/RoundOrange",
                                                    "Map/Icons/SpinWheel", "ID_SPIN_NOW", TOP_RIGHT,
                                                    {-COLUMN_X, ROW_Y[0]});
    go->AddComponent<SpinWheelButton>()->parent = screens;
}

void MapRewardButtons::Quest(engine::Transform* canvas) {
    engine::Transform* screens = Screens(canvas);
    engine::GameObject* go = Parts::MapButtonObject(canvas, "QuestButton", "UI/Buttons/RoundBlue", "Map/Icons/Quest",
                                                    "ID_QUEST", TOP_RIGHT, {-COLUMN_X, ROW_Y[1]});
    go->AddComponent<QuestButton>()->parent = screens;
    // The wiggle goes on the icon alone, so the button and its caption hold still. MapButtonObject
    // must have made a child named Icon by now.
    AddWiggle(go->transform()->Find("Icon")->gameObject());
}

void MapRewardButtons::LocalGift(engine::Transform* canvas) {
    engine::GameObject* go = Parts::MapButtonObject(canvas, "LocalGiftButton", "UI/Buttons/RoundGreen",
                                                    "Map/Icons/LocalGift", "", TOP_RIGHT, {-COLUMN_X, ROW_Y[2]});
    auto* gift = go->AddComponent<LocalGiftUI>();
    // The empty caption above leaves the label to this text component, which the gift gets for its
    // timer.
    gift->timerText = go->transform()->Find("Caption/Label")->gameObject()->AddComponent<UnicodeManualText>();
    gift->icon = go->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    // The click handler holds a Ref and tests it, so a click that comes after the gift component
    // is gone does nothing.
    engine::Ref<LocalGiftUI> ref(gift);
    go->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([ref] {
        if (ref) ref->ButtonClicked();
    });
}

void MapRewardButtons::CrossPromo(engine::Transform* canvas) {
    CrossPromoUIPrefab::Build(Screens(canvas));
    CrossPromoUIPrefab::BuildButton(canvas, TOP_LEFT, {COLUMN_X, CROSS_PROMO_Y});
}

void MapRewardButtons::StreakVideo(engine::Transform* canvas) {
    engine::Transform* screens = Screens(canvas);
    // The entry keeps its own switch: the button beneath it comes and goes with the challenge.
    engine::GameObject* entry = UiBuilder::Stretch("StreakVideo", canvas)->gameObject();
    // Off while it is wired, so that the component does not start before its button and popup
    // parent are set.
    entry->SetActive(false);
    engine::GameObject* go = Parts::MapButtonObject(entry->transform(), "StreakVideoButton", "UI/Buttons/RoundRed",
                                                    "Map/Icons/StreakVideo", "ID_WATCH", TOP_LEFT,
                                                    {COLUMN_X, ROW_Y[1]});
    auto* tween = go->AddComponent<TweenMe>();
    tween->showEffect = TweenMe::ShowEffect::Scale0to1;
    tween->enableTweenType = engine::Ease::BackOut;
    // The button has its own switch, so it stays hidden when the entry is turned on below.
    go->SetActive(false);
    // The leading :: is needed: inside this class, plain StreakVideo names the member function.
    auto* streak = entry->AddComponent<::StreakVideo>();
    streak->videoBtn = tween;
    streak->mainPopupParent = screens;
    entry->SetActive(true);
}

void MapRewardButtons::RateDialog(engine::Transform* canvas) { RateDialogUIPrefab::PlaceOpener(Screens(canvas)); }

void MapRewardButtons::FreeRewards(engine::Transform* canvas) {
    SocialRewardsScreen::Build(Screens(canvas));
    FreeRewardsEntry(canvas, Zorv::ZorvSocialRewarder::RewardType::GOLD, TOP_LEFT, {COLUMN_X, ROW_Y[2]});
}

void MapRewardButtons::FreeRewardsEntry(engine::Transform* parent, Zorv::ZorvSocialRewarder::RewardType kind,
                                        Vec2 anchor, Vec2 position) {
    // Only the entry's name depends on this: LIFE gives FreeLives, every other kind FreeRewards.
    const bool lives = kind == Zorv::ZorvSocialRewarder::RewardType::LIFE;
    engine::GameObject* entry = UiBuilder::Stretch(lives ? "FreeLives" : "FreeRewards", parent)->gameObject();
    entry->SetActive(false);
    engine::GameObject* go = Parts::MapButtonObject(entry->transform(), "FreeRewardsButton", "UI/Buttons/RoundPurple",
                                                    "Map/Icons/FreeRewards", "ID_FREE", anchor, position);
    auto* free = entry->AddComponent<FreeSocialRewardsButton>();
    // The component sits above the button it gets as content, so hiding the button does not switch
    // off the component itself.
    free->content = go;
    free->reward = kind;
    engine::Ref<FreeSocialRewardsButton> ref(free);
    go->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([ref] {
        if (ref) ref->ButtonClicked();
    });
    entry->SetActive(true);
}
