/*
 * Builds the VIP popups, the store section and the task row in code, and registers a builder
 * function for each under a resource name. A popup builder gets its root, window and panel
 * component from Window, places the children by offsets in the window, and hands the ones the
 * panel works with to the panel's fields. Taps reach the panel through an engine::Ref that is
 * tested at tap time. Texts and pictures that depend on the player's state are created empty and
 * filled through those fields. Layout numbers are units from the anchor, with y growing upwards.
 */
#include "Subscriptions/Scripts/SubscriptionPrefabs.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Home/PopupPanels.h"
#include "Subscriptions/NewUI/CrossPlatformTextUpdater.h"
#include "Subscriptions/NewUI/MoveAnimation.h"
#include "Subscriptions/NewUI/RichTextOutlineChanger.h"
#include "Subscriptions/NewUI/Rotator.h"
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionDailyRewards.h"
#include "Subscriptions/Scripts/SubscriptionExpiredPopup.h"
#include "Subscriptions/Scripts/SubscriptionFreeRewardsPopUp.h"
#include "Subscriptions/Scripts/SubscriptionHelpPopUp.h"
#include "Subscriptions/Scripts/SubscriptionInfoPopup.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionPaymentFailedPopup.h"
#include "Subscriptions/Scripts/SubscriptionStore.h"
#include "Subscriptions/Scripts/SubscriptionTOSPopUp.h"
#include "Subscriptions/Scripts/SubscriptionUIRewardItem.h"
#include "Subscriptions/Scripts/SubscritionUIData.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskPopUp.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Text/RichTextLinkOpener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Subscriptions {

namespace {

using engine::Vec2;
constexpr Vec2 CENTRE{0.5f, 0.5f};
const engine::Color WHITE = engine::Color::white();

// The size is a bounding box, because the aspect is kept: a square sprite in a 560 by 280 box
// shows as 280 by 280. Raycasts are off so that a picture lying on a button does not catch the tap
// meant for the button.
engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite, Vec2 position,
                       Vec2 size) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, size);
    engine::Image* image = UiBuilder::AddImage(rect->gameObject(), sprite, WHITE, false);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// For text given as it stands or set later from code; RowLabel is the one for text from the
// localization table. It returns the ZorvText, which is what the panels keep in their fields.
ZorvText* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                engine::Color colour, Vec2 position, Vec2 box, float outline = 0.0f,
                const char* font = UiBuilder::BODY_FONT) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, box);
    engine::Text* label =
        UiBuilder::AddText(rect->gameObject(), text, font, size, colour, engine::TextAnchor::MiddleCenter, outline);
    // The size is the upper limit as well as the starting size: a long translation shrinks towards
    // READABLE_TEXT_SIZE to stay in its box, and a short one does not grow beyond the design.
    label->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, size);
    return rect->gameObject()->AddComponent<ZorvText>();
}

// The text object starts empty because TableText is given the row and supplies the words. Do not
// use this for text that code writes itself, or two writers would share one text object.
TableText* RowLabel(engine::Transform* parent, const std::string& name, const std::string& row, int size,
                    engine::Color colour, Vec2 position, Vec2 box, float outline = 0.0f,
                    const char* font = UiBuilder::BODY_FONT) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, box);
    engine::Text* label =
        UiBuilder::AddText(rect->gameObject(), "", font, size, colour, engine::TextAnchor::MiddleCenter, outline);
    label->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, size);
    return rect->gameObject()->AddComponent<TableText>(row);
}

/// A wide button with a caption row; `onTap` after the tap guard.
engine::GameObject* Button(engine::Transform* parent, const std::string& name, const char* sprite, const std::string& row,
                           Vec2 position, Vec2 size, std::function<void()> onTap) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, size);
    UiBuilder::AddButton(rect->gameObject(), sprite);
    auto* button = rect->gameObject()->AddComponent<Zorv::ZorvButtonInteractable>();
    button->AddOnClick(std::move(onTap));
    // An empty row means no caption, which leaves the face free for the caller: the buy button
    // puts a price there and the round buttons an icon. The caption box is inset from the edges,
    // so a 520 by 170 button gets 460 by 130 for its text.
    if (!row.empty()) RowLabel(rect, "Label", row, 56, WHITE, {0.0f, 4.0f}, {size.x - 60.0f, size.y - 40.0f}, 5.0f,
                               UiBuilder::TITLE_FONT);
    return rect->gameObject();
}

/// A popup's root, window and tween on its panel component; `close` is what its close button runs.
template <class Panel>
Panel* Window(engine::Transform* parent, const std::string& name, Vec2 size, const std::string& titleRow,
              engine::Transform** windowOut) {
    // The panel component goes on the root, while the content belongs under the window. That is
    // why the window is handed back separately through windowOut, which must not be null. The
    // tweener needs both objects, so it is made after them.
    engine::GameObject* root = PopupPanels::Root(name, parent);
    engine::GameObject* window = PopupPanels::Window(root, size, titleRow);
    auto* panel = root->AddComponent<Panel>();
    panel->tweener = PopupPanels::Tweener(root, window);
    *windowOut = window->transform();
    return panel;
}

// The panels do not share one name for closing (some have Close, others ClosePopUp), so the call
// is passed in as a function that receives the panel.
template <class Panel, class Fn>
void CloseWith(engine::Transform* window, Panel* panel, Fn close) {
    // The handler holds a Ref instead of the raw pointer, so a tap that arrives after the panel is
    // gone does nothing.
    engine::Ref<Panel> ref(panel);
    PopupPanels::CloseButton(window->gameObject())->AddOnClick([ref, close] {
        if (ref) close(*ref);
    });
}

const engine::Color INK = engine::Color::FromBytes(0x4a, 0x32, 0x6e);
constexpr float BANNER_BOB_SECONDS = 1.2f;
constexpr float RAYS_DEGREES_PER_SECOND = 12.0f;
// The distance between line centres. A line is 110 high, so 10 units stay free between two of
// them.
constexpr float PERK_LINE_GAP = 120.0f;
/// The buy popup has room for the list's top three.
constexpr size_t BUY_POPUP_PERKS = 3;

/// The pass's perks from the packaged list, one line each from `top` down, at most `count`.
void PerkLines(engine::Transform* window, float top, size_t count) {
    // The smaller of the list's length and `count` decides how many lines are made, so a short or
    // empty list is fine.
    SubscritionUIData data = SubscritionUIData::Load();
    const std::vector<SubscriptionUIRewardData>& items = data.GetItems();
    for (size_t i = 0; i < items.size() && i < count; ++i) {
        // With a top of 150 the first three centres are 150, 30 and -90, and the third line ends
        // at -145.
        const float y = top - PERK_LINE_GAP * static_cast<float>(i);
        engine::RectTransform* line =
            UiBuilder::Rect("Perk" + std::to_string(i), window, CENTRE, CENTRE, {0.0f, y}, {800.0f, 110.0f});
        auto* item = line->gameObject()->AddComponent<SubscriptionUIRewardItem>();
        // An empty holder for the perk's picture, hidden until there is something to show in it.
        item->imageParent = UiBuilder::Rect("Icon", line, CENTRE, CENTRE, {-350.0f, 0.0f}, {90.0f, 90.0f})->gameObject();
        item->imageParent->SetActive(false);
        item->textDesc = Label(line, "Text", "", 42, INK, {60.0f, 0.0f}, {700.0f, 100.0f});
        // Show comes last, once the item has both its picture place and its text to work with.
        item->Show(items[i].descID, items[i].templateName);
    }
}

/// The pictures the perk list names, each filling the line's picture place.
void RegisterPerkPictures() {
    // The first of each pair has to match a template name in the packaged perk list, or that perk
    // finds no picture here; the second is the sprite.
    const std::pair<const char*, const char*> pictures[] = {
        {"VipPerkDaily", "Icons/Gift"}, {"VipPerkChallenges", "Icons/QuestStar"}, {"VipPerkContinues", "Icons/Life"}};
    for (const auto& [name, sprite] : pictures) {
        // The lambda takes its own string copies. It stays registered after the loop has ended,
        // and C++17 does not allow structured bindings to be captured directly.
        engine::Resources::RegisterPrefab(std::string(SubscriptionManager::POPUP_FOLDER) + name,
                                          [name = std::string(name), sprite = std::string(sprite)](engine::Transform* parent) {
                                              engine::RectTransform* rect = UiBuilder::Stretch(name, parent);
                                              UiBuilder::AddImage(rect->gameObject(), sprite, WHITE, false)
                                                  ->SetRaycastTarget(false);
                                              return rect->gameObject();
                                          });
    }
}

// Two pairs of widgets share a place here: the trial and paid texts at -230, and the buy button
// and the activated plate at -390. The popup gets all four as fields, and only one of each pair
// should be visible at a time.
engine::GameObject* BuildBuy(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionBuyPopUp>(parent, "SubscriptionPopUp", {960.0f, 1340.0f}, "ID_VIP_ACCESS", &window);
    engine::Ref<SubscriptionBuyPopUp> ref(popup);
    popup->popUpBase = window->gameObject();
    // The banner floats up and down a little, to draw the eye to the offer.
    auto* bob = Picture(window, "Banner", "Vip/Banner", {0.0f, 380.0f}, {560.0f, 280.0f})
                    ->gameObject()->AddComponent<MoveAnimation>();
    // The start equals the position the banner was built at, so the animation begins without a
    // jump. The travel is 16 units, from 380 to 396, and must be changed together with the Picture
    // call above if the banner moves.
    bob->fromPos = {0.0f, 380.0f};
    bob->toPos = {0.0f, 396.0f};
    bob->duration = BANNER_BOB_SECONDS;
    bob->animationType = MoveAnimation::AnimationType::PING_PONG;
    PerkLines(window, 150.0f, BUY_POPUP_PERKS);
    popup->freeTrialTextObject = RowLabel(window, "FreeTrial", "ID_VIP_TRIAL_FREE", 50, engine::Color::FromBytes(0x2a, 0x9a, 0x3a),
                                          {0.0f, -230.0f}, {800.0f, 80.0f})->gameObject();
    popup->paidTextObject = RowLabel(window, "Paid", "ID_CHARGED_WEEKLY", 50, INK, {0.0f, -230.0f}, {800.0f, 80.0f})->gameObject();
    // Made without a caption row, because the face shows the store price, which is written through
    // weeklyPassPlanPriceTxt.
    engine::GameObject* buy = Button(window, "BuyButton", "UI/Buttons/Green", "", {0.0f, -390.0f}, {560.0f, 170.0f}, [ref] {
        if (ref) ref->BuyVipWeeklyPlan();
    });
    popup->weeklyPassPlanPriceTxt = Label(buy->transform(), "Price", "", 60, WHITE, {0.0f, 4.0f}, {500.0f, 120.0f}, 5.0f,
                                          UiBuilder::TITLE_FONT);
    popup->weeklyPassPlanPriceTxt->gameObject()->AddComponent<RichTextOutlineChanger>();
    popup->weeklyPlanBuyBtn = buy;
    // A plain plate with the size and place of the buy button, not a button itself. It takes no
    // raycasts, so a tap would go through to a buy button left active beneath it.
    engine::RectTransform* active = UiBuilder::Rect("Activated", window, CENTRE, CENTRE, {0.0f, -390.0f}, {560.0f, 170.0f});
    UiBuilder::AddImage(active->gameObject(), "UI/Buttons/Grey", WHITE, true)->SetRaycastTarget(false);
    RowLabel(active, "Label", "ID_VIP_ACTIVE", 60, WHITE, {0.0f, 4.0f}, {500.0f, 120.0f}, 5.0f, UiBuilder::TITLE_FONT);
    popup->ActivatedBtn_weekly = active->gameObject();
    // The bottom row fits the 960 wide window: the round buttons at -400 and 400 end 25 units from
    // its edges, and the terms button between them leaves 65 on either side.
    engine::GameObject* info = Button(window, "InfoButton", "UI/Buttons/RoundBlue", "", {-400.0f, -570.0f}, {110.0f, 110.0f},
                                      [ref] {
                                          if (ref) ref->OnClickInfo();
                                      });
    Picture(info->transform(), "Icon", "Icons/Info", {0.0f, 0.0f}, {70.0f, 70.0f});
    engine::GameObject* terms = Button(window, "TermsButton", "UI/Buttons/Blue", "", {0.0f, -570.0f}, {560.0f, 100.0f},
                                       [ref] {
                                           if (ref) ref->OnClickTosButton();
                                       });
    // The caption is added by hand because Button sets its own at a fixed size of 56, too large
    // for this 100 high button.
    RowLabel(terms->transform(), "Label", "ID_SUBSCRIPTION_INFO", 40, WHITE, {0.0f, 2.0f}, {500.0f, 70.0f}, 3.0f);
    engine::GameObject* help = Button(window, "HelpButton", "UI/Buttons/RoundBlue", "", {400.0f, -570.0f}, {110.0f, 110.0f},
                                      [ref] {
                                          if (ref) ref->OnClickHelp();
                                      });
    Picture(help->transform(), "Icon", "Icons/Help", {0.0f, 0.0f}, {70.0f, 70.0f});
    CloseWith(window, popup, [](SubscriptionBuyPopUp& p) { p.ClosePopUp(); });
    return popup->gameObject();
}

// Shared by the daily and the welcome popup, which differ only in type, object name and title. The
// Popup type must have the fields set below as well as CollectRewards and ClosePopUp, or this does
// not compile.
template <class Popup>
Popup* BuildReward(engine::Transform* parent, const std::string& name, const std::string& titleRow) {
    engine::Transform* window = nullptr;
    auto* popup = Window<Popup>(parent, name, {900.0f, 1100.0f}, titleRow, &window);
    engine::Ref<Popup> ref(popup);
    // The rays share the banner's centre and are created first, so the banner is drawn over them.
    // At 12 degrees per second one turn takes 30 seconds.
    Picture(window, "Rays", "Effects/Rays", {0.0f, 320.0f}, {420.0f, 420.0f})->gameObject()->AddComponent<Rotator>()->speed =
        RAYS_DEGREES_PER_SECOND;
    popup->weeklyBanner = Picture(window, "Banner", "Icons/Vip", {0.0f, 320.0f}, {240.0f, 240.0f})->gameObject();
    popup->descriptionTxt = Label(window, "Description", "", 48, INK, {0.0f, 130.0f}, {780.0f, 130.0f});
    // Icon and count sit under one parent, so switching coinReward off hides them together.
    engine::RectTransform* gems = UiBuilder::Rect("Gems", window, CENTRE, CENTRE, {-170.0f, -80.0f}, {260.0f, 260.0f});
    Picture(gems, "Icon", "Icons/Gem", {0.0f, 20.0f}, {170.0f, 170.0f});
    popup->coinsTxt = Label(gems, "Count", "20", 56, WHITE, {0.0f, -100.0f}, {220.0f, 80.0f}, 5.0f, UiBuilder::NUMBER_FONT);
    popup->coinReward = gems->gameObject();
    // Created without a sprite, since the booster is not known at build time. The count is a child
    // of the image, so hiding the image hides the number as well.
    popup->boosters = Picture(window, "Booster", "", {170.0f, -60.0f}, {190.0f, 190.0f});
    Label(popup->boosters->transform(), "Count", "1", 56, WHITE, {0.0f, -120.0f}, {200.0f, 80.0f}, 5.0f,
          UiBuilder::NUMBER_FONT);
    Button(window, "CollectButton", "UI/Buttons/Green", "ID_COLLECT", {0.0f, -380.0f}, {520.0f, 170.0f}, [ref] {
        if (ref) ref->CollectRewards();
    });
    CloseWith(window, popup, [](Popup& p) { p.ClosePopUp(); });
    return popup;
}

// The registry takes plain functions from a parent to a GameObject. BuildReward needs names and
// returns the typed popup, so this small wrapper and the next one adapt it.
engine::GameObject* BuildDaily(engine::Transform* parent) {
    return BuildReward<SubscriptionDailyRewards>(parent, "SubscriptionDailyRewards", "ID_VIP_REWARDS")->gameObject();
}

engine::GameObject* BuildWelcome(engine::Transform* parent) {
    return BuildReward<SubscriptionFreeRewardsPopUp>(parent, "SubscriptionFreeRewards", "ID_WEEKLY_PASS")->gameObject();
}

// Offers two ways out: renewing, or closing with the window's own button. The message has a box of
// 160 units because the translated sentence may need several lines.
engine::GameObject* BuildExpired(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionExpiredPopup>(parent, "SubscriptionExpiredPopup", {900.0f, 900.0f}, "ID_EXPIRED", &window);
    engine::Ref<SubscriptionExpiredPopup> ref(popup);
    Picture(window, "Crown", "Icons/Vip", {0.0f, 200.0f}, {200.0f, 200.0f});
    RowLabel(window, "Message", "ID_VIP_LOSE_BENEFITS", 48, INK, {0.0f, -20.0f}, {760.0f, 160.0f});
    Button(window, "RenewButton", "UI/Buttons/Green", "ID_SUBSCRIBE", {0.0f, -280.0f}, {520.0f, 170.0f}, [ref] {
        if (ref) ref->Renew();
    });
    CloseWith(window, popup, [](SubscriptionExpiredPopup& p) { p.ClosePopUp(); });
    return popup->gameObject();
}

engine::GameObject* BuildPaymentFailed(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionPaymentFailedPopup>(parent, "SubscriptionPaymentFailed", {900.0f, 960.0f},
                                                         "ID_VIP_PAYMENT_FAILED", &window);
    engine::Ref<SubscriptionPaymentFailedPopup> ref(popup);
    Picture(window, "Icon", "Icons/PurchaseFail", {0.0f, 220.0f}, {200.0f, 200.0f});
    RowLabel(window, "Message", "ID_VIP_PAYMENT_FAILED_WEEKLY", 48, INK, {0.0f, 20.0f}, {760.0f, 130.0f});
    // The assurance that nothing was charged is a row of its own, so it can be set smaller than
    // the message. The boxes do not touch: the message ends at -45 and this one starts at -55.
    RowLabel(window, "NoCharge", "ID_NO_CHARGE", 40, INK, {0.0f, -110.0f}, {760.0f, 110.0f});
    // Retrying does not start a purchase by itself: TryAgain leads back to the buy popup, and the
    // player confirms there.
    Button(window, "RetryButton", "UI/Buttons/Green", "ID_RETRY", {0.0f, -300.0f}, {480.0f, 160.0f}, [ref] {
        if (ref) ref->TryAgain();
    });
    CloseWith(window, popup, [](SubscriptionPaymentFailedPopup& p) { p.ClosePopUp(); });
    return popup->gameObject();
}

engine::GameObject* BuildHelp(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionHelpPopUp>(parent, "SubscriptionHelpPopUp", {960.0f, 1160.0f}, "ID_HELP", &window);
    Picture(window, "Crown", "Icons/Vip", {0.0f, 330.0f}, {200.0f, 200.0f});
    // No limit here, unlike the buy popup, so the list's length sets the height. Three lines end
    // at -145, above the cost label, whose box begins at -175; allow for that when perks are
    // added.
    PerkLines(window, 150.0f, SIZE_MAX);
    popup->costTxt = Label(window, "Cost", "", 52, INK, {0.0f, -220.0f}, {800.0f, 90.0f}, 0.0f, UiBuilder::TITLE_FONT);
    engine::RectTransform* cancel = UiBuilder::Rect("Cancel", window, CENTRE, CENTRE, {0.0f, -340.0f}, {800.0f, 100.0f});
    // Built by hand instead of with RowLabel, which would add a TableText to an object whose text
    // belongs to CrossPlatformTextUpdater.
    UiBuilder::AddText(cancel->gameObject(), "", UiBuilder::BODY_FONT, 38, INK, engine::TextAnchor::MiddleCenter, 0.0f)
        ->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, 38);
    // The store's own words on cancelling; one row serves every store here.
    auto* cancelText = cancel->gameObject()->AddComponent<CrossPlatformTextUpdater>();
    cancelText->rowId_Android = "ID_SUBSCRIPTION_INFO_5";
    cancelText->rowId_iOS = "ID_SUBSCRIPTION_INFO_5";
    // Must follow the two row ids: the component was added before they were set, so it needs this
    // call to pick them up.
    cancelText->Refresh();
    Button(window, "OkButton", "UI/Buttons/Green", "ID_OK", {0.0f, -470.0f}, {400.0f, 140.0f},
           [ref = engine::Ref<SubscriptionHelpPopUp>(popup)] {
               if (ref) ref->Close();
           });
    CloseWith(window, popup, [](SubscriptionHelpPopUp& p) { p.Close(); });
    return popup->gameObject();
}

engine::GameObject* BuildInfo(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionInfoPopup>(parent, "SubscriptionInfoPopup", {960.0f, 1300.0f}, "ID_SUBSCRIPTION_INFO",
                                                &window);
    // Both names are set before the banner is built, because the Picture call below already reads
    // monthlyBanner. They point to the same sprite here.
    popup->monthlyBanner = "Vip/Banner";
    popup->weeklyBanner = "Vip/Banner";
    popup->Banner = Picture(window, "Banner", popup->monthlyBanner, {0.0f, 380.0f}, {520.0f, 260.0f});
    // Counts from 1 because the table rows are numbered that way. The lines step down by 105: the
    // first is at 240 and the sixth at -285, with 9 units between the 96 high boxes.
    for (int i = 1; i <= 6; ++i) {
        RowLabel(window, "Line" + std::to_string(i), "ID_SUBSCRIPTION_INFO_" + std::to_string(i), 38, INK,
                 {0.0f, 240.0f - 105.0f * static_cast<float>(i - 1)}, {840.0f, 96.0f});
    }
    CloseWith(window, popup, [](SubscriptionInfoPopup& p) { p.Close(); });
    return popup->gameObject();
}

engine::GameObject* BuildTos(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionTOSPopUp>(parent, "SubscriptionTosPopup", {980.0f, 1500.0f}, "ID_SUBSCRIPTION_INFO",
                                               &window);
    engine::RectTransform* rect = UiBuilder::Rect("Terms", window, CENTRE, CENTRE, {0.0f, 20.0f}, {860.0f, 1100.0f});
    // Running text, so it starts at the upper left instead of being centred like the labels.
    engine::Text* text = UiBuilder::AddText(rect->gameObject(), "", UiBuilder::BODY_FONT, 30, INK,
                                            engine::TextAnchor::UpperLeft, 0.0f);
    // Has its own lower limit of 18 in place of READABLE_TEXT_SIZE: the box does not scroll, so
    // long terms have to shrink to fit into 860 by 1100.
    text->SetBestFit(true, 18, 30);
    popup->tosTxt = rect->gameObject()->AddComponent<ZorvText>();
    // Sits on the same object as the text, as it serves the links inside that text.
    rect->gameObject()->AddComponent<RichTextLinkOpener>();
    // OpenHelp is static, so unlike the other handlers this one needs no Ref to the popup.
    Button(window, "HelpButton", "UI/Buttons/Blue", "ID_HELP", {0.0f, -620.0f}, {420.0f, 130.0f},
           [] { SubscriptionTOSPopUp::OpenHelp(); });
    CloseWith(window, popup, [](SubscriptionTOSPopUp& p) { p.Close(); });
    return popup->gameObject();
}

// A section to be placed inside another screen, not a popup: it has no Window, no tweener and no
// close button.
engine::GameObject* BuildStoreSection(engine::Transform* parent) {
    engine::RectTransform* rect = UiBuilder::Rect("SubscriptionStore", parent, CENTRE, CENTRE, {0.0f, 0.0f}, {960.0f, 420.0f});
    UiBuilder::AddImage(rect->gameObject(), "UI/Panels/PanelBlue", WHITE, true)->SetRaycastTarget(false);
    auto* section = rect->gameObject()->AddComponent<SubscriptionStore>();
    engine::Ref<SubscriptionStore> ref(section);
    Picture(rect, "Banner", "Vip/Banner", {-250.0f, 40.0f}, {400.0f, 200.0f});
    RowLabel(rect, "Perks", "ID_VIP_CHALLENGE_INFO", 36, WHITE, {-250.0f, -120.0f}, {420.0f, 110.0f}, 3.0f);
    section->goBecomeVIP = Button(rect, "BecomeVip", "UI/Buttons/Green", "ID_BECOME_VIP", {230.0f, 0.0f}, {420.0f, 160.0f},
                                  [ref] {
                                      if (ref) ref->BuyVIPAccess();
                                  });
    // Takes exactly the place of the BecomeVip button, so one of the two has to be hidden.
    engine::RectTransform* subscribed = UiBuilder::Rect("Subscribed", rect, CENTRE, CENTRE, {230.0f, 0.0f}, {420.0f, 160.0f});
    UiBuilder::AddImage(subscribed->gameObject(), "UI/Buttons/Grey", WHITE, true)->SetRaycastTarget(false);
    RowLabel(subscribed, "Label", "ID_SUBSCRIBED", 56, WHITE, {0.0f, 4.0f}, {380.0f, 110.0f}, 5.0f, UiBuilder::TITLE_FONT);
    section->goSubscribed = subscribed->gameObject();
    // Runs after goBecomeVIP and goSubscribed are assigned; earlier it would have no buttons to
    // set.
    section->SetButtons();
    return rect->gameObject();
}

engine::GameObject* BuildTaskRow(engine::Transform* parent) {
    // Anchored to the top centre of its parent, so that rows can be stacked downwards from the top
    // of the list.
    engine::RectTransform* rect = UiBuilder::Rect("TaskRow", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {820.0f, 92.0f});
    engine::Image* back = UiBuilder::AddImage(rect->gameObject(), "UI/Panels/Inner", WHITE, true);
    back->SetRaycastTarget(false);
    auto* row = rect->gameObject()->AddComponent<SubscriptionVIPTaskUI>();
    row->taskIcon = Picture(rect, "Icon", "", {-350.0f, 0.0f}, {72.0f, 72.0f});
    row->mission = Label(rect, "Mission", "", 32, INK, {-20.0f, 0.0f}, {540.0f, 80.0f});
    row->progress = Label(rect, "Progress", "", 32, INK, {320.0f, 0.0f}, {150.0f, 70.0f}, 0.0f, UiBuilder::NUMBER_FONT);
    // The tick covers 328 to 392 and the progress text 245 to 395, so they overlap and are meant
    // to be shown one at a time.
    row->tickObj = Picture(rect, "Tick", "Icons/Check", {360.0f, 0.0f}, {64.0f, 64.0f})->gameObject();
    // The background and the icon change together when a row is grayed; the texts and the tick are
    // left out.
    row->imagesForGrayMat = {back, row->taskIcon};
    // The template starts inactive, so whoever creates a row from it must switch it on after
    // filling it.
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

engine::GameObject* BuildTasks(engine::Transform* parent) {
    engine::Transform* window = nullptr;
    auto* popup = Window<SubscriptionVIPTaskPopUp>(parent, "SubscriptionVIPTasks", {960.0f, 1500.0f}, "ID_VIP_CHALLENGES",
                                                   &window);
    engine::Ref<SubscriptionVIPTaskPopUp> ref(popup);
    // Left empty here: the rows have their own template, registered separately. The width of 820
    // matches a row, and the height of 1000 holds ten rows of 92 with 80 units to spare for gaps.
    engine::RectTransform* list = UiBuilder::Rect("Tasks", window, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f}, {820.0f, 1000.0f});
    popup->tasksScrollParent = list;
    popup->rewardIcon = Picture(window, "RewardIcon", "", {-120.0f, -560.0f}, {110.0f, 110.0f});
    popup->rewardQuantity = Label(window, "RewardQuantity", "", 56, INK, {0.0f, -560.0f}, {140.0f, 90.0f}, 0.0f,
                                  UiBuilder::NUMBER_FONT);
    engine::GameObject* collect = Button(window, "CollectButton", "UI/Buttons/Green", "ID_COLLECT", {220.0f, -560.0f},
                                         {340.0f, 140.0f}, [ref] {
                                             if (ref) ref->CollectReward();
                                         });
    // Button returns the object that carries the button's own image, so the popup can change the
    // look of the button through this field.
    popup->collectBtnBg = collect->GetComponent<engine::Image>();
    CloseWith(window, popup, [](SubscriptionVIPTaskPopUp& p) { p.ClosePopUp(); });
    return popup->gameObject();
}

}  // namespace

// Has to run before any of these templates is asked for by name. The first three registrations
// after the perk pictures use complete paths, while the names in the table get POPUP_FOLDER put in
// front.
void SubscriptionPrefabs::Register() {
    RegisterPerkPictures();
    engine::Resources::RegisterPrefab("PopUps/SubscriptionVIPTaskRow", &BuildTaskRow);
    engine::Resources::RegisterPrefab(SubscriptionVIPTaskPopUp::PREFAB_NAME, &BuildTasks);
    engine::Resources::RegisterPrefab(SubscriptionStore::PREFAB_NAME, &BuildStoreSection);
    // A new popup needs three things: a name constant in the header, a builder above with this
    // signature, and an entry here.
    const std::pair<const char*, engine::GameObject* (*)(engine::Transform*)> builders[] = {
        {BUY, &BuildBuy},           {INFO, &BuildInfo},       {TOS, &BuildTos},
        {FREE_REWARDS, &BuildWelcome}, {DAILY_REWARDS, &BuildDaily}, {PAYMENT_FAILED, &BuildPaymentFailed},
        {HELP, &BuildHelp},
        {EXPIRED, &BuildExpired},
    };
    for (const auto& [name, build] : builders) {
        engine::Resources::RegisterPrefab(std::string(SubscriptionManager::POPUP_FOLDER) + name, build);
    }
}

}  // namespace Subscriptions
