/*
 * Builds the map's video gift button and its pre-roll panel in code and decides when the button is
 * visible. RegisterPrefabs has to run before the first click that needs the panel, since
 * RewardVideoGiftButton makes it by resource name. BuildMapButton puts the slot on a holder and
 * the button on a child that starts hidden; Start, and each OnAdLoaded event while the slot is
 * enabled, then call Refresh to show or hide it.
 */
#include "Scripts/Ads/VideoGiftSlot.h"

#include <string>

#include "Scripts/Ads/RewardVideoGiftButton.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/Ads/RewardedVideoPreRoll.h"
#include "Scripts/Home/PopupPanels.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 PANEL_SIZE{860.0f, 820.0f};
/// Over the stars button at the bottom right, mirroring what the next levels bring on the left.
constexpr Vec2 MAP_BUTTON_POSITION{-52.0f, 250.0f};
constexpr float MAP_BUTTON_SIZE = 156.0f;

}  // namespace

// RewardVideoGiftButton instantiates the panel by its own RESOURCE_NAME, a separate constant with
// the same text "RewardedVideoPreRoll"; if only one of them changes, the names no longer match.
void VideoGiftSlot::RegisterPrefabs() {
    engine::Resources::RegisterPrefab(RewardedVideoPreRoll::RewardedVideoPreRollContent, &BuildPreRoll);
}

GameObject* VideoGiftSlot::BuildPreRoll(engine::Transform* parent) {
    GameObject* root = PopupPanels::Root(RewardedVideoPreRoll::RewardedVideoPreRollContent, parent);
    GameObject* window = PopupPanels::Window(root, PANEL_SIZE, "ID_REWARD_VIDEO");
    PopupPanels::Tweener(root, window);
    auto* preRoll = root->AddComponent<RewardedVideoPreRoll>();
    engine::Ref<RewardedVideoPreRoll> panel = preRoll;

    GameObject* icon = UiBuilder::Rect("Icon", window->transform(), {0.5f, 1.0f}, CENTRE, {0.0f, -250.0f},
                                       {200.0f, 200.0f})->gameObject();
    UiBuilder::AddImage(icon, "Icons/Video", Color::white(), false)->SetRaycastTarget(false);
    GameObject* text = UiBuilder::Rect("Description", window->transform(), {0.5f, 1.0f}, CENTRE, {0.0f, -430.0f},
                                       {PANEL_SIZE.x - 120.0f, 130.0f})->gameObject();
    PopupPanels::RowLabel(text, "ID_REWARD_VIDEO_DESCRIPTION", 50, PopupPanels::BodyInk(), TextAnchor::MiddleCenter, 0);

    // The "show" switch, off as the panel opens: a video started without touching it stops the panel from showing
    // again; switched on, the panel keeps coming before each video.
    auto* row = UiBuilder::Rect("ShowAgain", window->transform(), {0.5f, 0.0f}, CENTRE, {0.0f, 250.0f},
                                {PANEL_SIZE.x - 160.0f, 110.0f});
    // The label takes 860 - 420 = 440 of the row's 860 - 160 = 700 units and the switch 200 at the
    // other end, which leaves a gap of 60 between them.
    GameObject* words = UiBuilder::Rect("Label", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                        {PANEL_SIZE.x - 420.0f, 100.0f})->gameObject();
    PopupPanels::RowLabel(words, "ID_SHOW", 50, PopupPanels::BodyInk(), TextAnchor::MiddleLeft, 0);
    GameObject* switchGo = UiBuilder::Rect("Switch", row, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f})
                               ->gameObject();
    engine::Toggle* toggle = PopupPanels::Switch(switchGo);
    toggle->SetIsOnWithoutNotify(false);
    // The two negations cancel out: switched on, showAgain is true, DontShowPreRoll gets false and
    // sets tick to true, which VideoAdButtonClick stores as rewardedPreRoll.
    toggle->onValueChanged.Add(preRoll, [panel](bool showAgain) {
        if (panel) panel->DontShowPreRoll(!showAgain);
    });

    GameObject* watch = UiBuilder::Rect("WatchButton", window->transform(), {0.5f, 0.0f}, CENTRE, {0.0f, 110.0f},
                                        {520.0f, 136.0f})->gameObject();
    UiBuilder::AddButton(watch, "UI/Buttons/Green");
    GameObject* label = UiBuilder::Stretch("Label", watch->transform(), {30.0f, 20.0f}, {30.0f, 28.0f})->gameObject();
    engine::Text* caption = UiBuilder::AddText(label, "", UiBuilder::TITLE_FONT, 56, Color::white(),
                                               TextAnchor::MiddleCenter, 4);
    caption->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, 56);
    label->AddComponent<TableText>("ID_SHOW_AD");
    watch->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([panel] {
        if (panel) panel->VideoAdButtonClick();
    });
    // Closing this way stores no setting, so the switch counts only when the video is started. The
    // pending action stays until the next Show replaces it.
    PopupPanels::CloseButton(window)->AddOnClick([panel] {
        if (panel) panel->Close();
    });
    return root;
}

VideoGiftSlot* VideoGiftSlot::BuildMapButton(engine::Transform* canvas) {
    // The slot sits on a holder of its own because the button is switched off at times: on the
    // button's object it would be disabled along with it and miss the load event that can bring
    // the button back.
    GameObject* holder = UiBuilder::Stretch("VideoGift", canvas)->gameObject();
    auto* slot = holder->AddComponent<VideoGiftSlot>();
    auto* rect = UiBuilder::Rect("VideoGiftButton", holder->transform(), {1.0f, 0.0f}, {1.0f, 0.0f},
                                 MAP_BUTTON_POSITION, {MAP_BUTTON_SIZE, MAP_BUTTON_SIZE});
    UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/RoundBlue");
    GameObject* icon = UiBuilder::Rect("Icon", rect, CENTRE, CENTRE, {0.0f, 14.0f}, {100.0f, 100.0f})->gameObject();
    UiBuilder::AddImage(icon, "Icons/Video", Color::white(), false)->SetRaycastTarget(false);
    GameObject* pill = UiBuilder::Rect("Gems", rect, {0.5f, 0.0f}, CENTRE, {0.0f, 4.0f}, {150.0f, 56.0f})->gameObject();
    UiBuilder::AddImage(pill, "UI/Counter", Color::white(), true)->SetRaycastTarget(false);
    GameObject* gem = UiBuilder::Rect("Gem", pill->transform(), {0.0f, 0.5f}, CENTRE, {30.0f, 0.0f}, {48.0f, 48.0f})
                          ->gameObject();
    UiBuilder::AddImage(gem, "Icons/Gem", Color::white(), false)->SetRaycastTarget(false);
    GameObject* count = UiBuilder::Rect("Count", pill->transform(), CENTRE, CENTRE, {16.0f, 0.0f}, {90.0f, 50.0f})
                            ->gameObject();
    UiBuilder::AddText(count, "1", UiBuilder::NUMBER_FONT, 36, Color::white(), TextAnchor::MiddleCenter, 3);

    auto* button = rect->gameObject()->AddComponent<RewardVideoGiftButton>();
    button->coins = count->AddComponent<ZorvText>();
    // The panel hangs from the canvas and not from the button: ShowAd deactivates the button, and
    // a panel below it would vanish at once instead of closing through its tweener.
    button->preRpllParent = canvas;
    slot->button = button;
    // Hidden until Start has run Refresh. A later activation runs the button's OnEnable with coins
    // already assigned, so the amount drawn there reaches the label.
    rect->gameObject()->SetActive(false);
    return slot;
}

void VideoGiftSlot::Start() { Refresh(); }

// The event is static and outlives the slot, and the handler holds a bare this, so OnDisable has
// to remove it. Handlers are kept by owner, so enabling again does not add a second one.
void VideoGiftSlot::OnEnable() {
    RewardedVideoAds::OnAdLoaded.Add(this, [this] { Refresh(); });
}

void VideoGiftSlot::OnDisable() { RewardedVideoAds::OnAdLoaded.Remove(this); }

// The asked flag is tested before Offered, so once the video was requested this slot triggers no
// further load through HasRewardedVideo.
void VideoGiftSlot::Refresh() {
    if (!button) return;
    // Once asked for, the button waits for the next visit of the map, which builds it anew.
    button->gameObject()->SetActive(!button->asked && RewardVideoGiftButton::Offered());
}
