/*
 * Assembles the booster shop dialog and the round booster buttons out of UiBuilder parts, and
 * stores what it creates in the fields of the components that drive them. Build files the effect
 * prefabs, makes the popup, adds the dialog component, fills the window and puts the popup to
 * sleep at the end. Button stands apart from that and makes one button per call. In both, a
 * component is added first and gets its fields afterwards, so the order of the steps matters.
 */
#include "Scenes/BoostDialogScreen.h"

#include "Scripts/BoostButton.h"
#include "Scripts/BoostManager.h"
#include "Scripts/BoostDialogUI.h"
#include "Scripts/BuyBoostItemUI.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/Shop/GemCounter.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vec2;
using namespace ScreenConstants;

// The kinds that get an effect prefab. Build gives the dialog one prefab name for each of them, so
// a kind added here also needs a field there.
constexpr BoostType PRE_LEVEL[] = {BoostType::Arrow, BoostType::DoubleScore, BoostType::ThreeBubbles,
                                   BoostType::PlusBalls};
// Three cards of 270 with two gaps of 30 take 870 of the row's 900 units.
constexpr float BUNDLE_W = 270.0f;
constexpr float BUNDLE_H = 330.0f;

// The size is a box that the sprite fits into with its proportions kept. Raycasts are off, so a
// picture lying on a button does not take the press meant for the button.
engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                       Vec2 position, Vec2 size) {
    engine::RectTransform* rt = UiBuilder::Rect(name, parent, anchor, CENTRE, position, size);
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, Color::white(), false);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const char* font, int size, Color colour,
                    Vec2 anchor, Vec2 position, Vec2 box, float outline) {
    engine::RectTransform* rt = UiBuilder::Rect(name, parent, anchor, CENTRE, position, box);
    engine::Text* text = UiBuilder::AddText(rt->gameObject(), "", font, size, colour, TextAnchor::MiddleCenter, outline);
    // The text may shrink to half its size to fit the box: a size of 64 goes down to 32 at the
    // least.
    text->SetBestFit(true, size / 2, size);
    return text;
}

// The enum's text is part of the path, so renaming a BoostType value changes which picture is
// asked for.
std::string IconOf(BoostType kind) { return "Boosters/Icons/" + Zorv::ZorvEnum::ToText(kind); }

engine::GameObject* BuildEffect(BoostType kind, engine::Transform* parent) {
    engine::RectTransform* root = UiBuilder::Stretch("BoostPower" + Zorv::ZorvEnum::ToText(kind), parent);
    engine::Image* glow = Picture(root, "Glow", "Effects/Glow", CENTRE, {0.0f, 120.0f}, {760.0f, 760.0f});
    engine::Image* icon = Picture(root, "Icon", IconOf(kind), CENTRE, {0.0f, 120.0f}, {380.0f, 380.0f});
    for (engine::Image* image : {glow, icon}) {
        // Set before the tween is made, so that the growth runs from 0.3 up to full size.
        image->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
        engine::Tween::Scale(image->gameObject(), {1.0f, 1.0f, 1.0f}, 0.35f).Ease(engine::Ease::BackOut);
        engine::Tween::Alpha(image, 0.0f, 0.3f).Delay(0.65f);
    }
    engine::Tween::Rotate(glow->gameObject(), 90.0f, 1.0f);
    return root->gameObject();
}

void BuildBundle(engine::Transform* row, int index, int count, BoostDialogUI* dialog) {
    // The offsets for index 0, 1 and 2 are -300, 0 and 300. Index 1 is taken as the middle, so
    // another number of bundles would put the row off centre.
    const float x = (static_cast<float>(index) - 1.0f) * (BUNDLE_W + 30.0f);
    engine::RectTransform* card = UiBuilder::Rect("Bundle" + std::to_string(count), row, CENTRE, CENTRE, {x, 0.0f},
                                                  {BUNDLE_W, BUNDLE_H});
    UiBuilder::AddButton(card->gameObject(), "UI/Panels/PanelBlue");
    // Uses the Image that comes with AddButton, so it has to stay after that call.
    card->gameObject()->GetComponent<engine::Image>()->SetPixelsPerUnitMultiplier(1.6f);
    auto* bundle = card->gameObject()->AddComponent<BuyBoostItemUI>();
    bundle->count = count;
    bundle->icon = Picture(card, "Icon", "", {0.5f, 1.0f}, {0.0f, -100.0f}, {150.0f, 150.0f});
    bundle->counterText = Label(card, "Count", UiBuilder::NUMBER_FONT, 52, Color::white(), {0.5f, 1.0f},
                                {0.0f, -200.0f}, {220.0f, 70.0f}, 5.0f);
    engine::RectTransform* price = UiBuilder::Rect("Price", card, {0.5f, 0.0f}, CENTRE, {0.0f, 56.0f}, {230.0f, 86.0f});
    // The price plate covers part of the card; with raycasts off, a press on it still reaches the
    // card's button.
    UiBuilder::AddImage(price->gameObject(), "UI/Buttons/Green", Color::white(), true)->SetRaycastTarget(false);
    Picture(price, "Gem", "Icons/Gem", {0.0f, 0.5f}, {44.0f, 2.0f}, {70.0f, 70.0f});
    bundle->costText = Label(price, "Cost", UiBuilder::NUMBER_FONT, 48, Color::white(), CENTRE, {28.0f, 2.0f},
                             {140.0f, 70.0f}, 4.0f);
    // Appended in build order, so the dialog's list runs parallel to BUNDLES.
    dialog->buyBoostItems.emplace_back(bundle);
}

}  // namespace

// Both the filing of the prefabs and the dialog's fields take their names from here, which keeps
// the two in step.
std::string BoostDialogScreen::EffectName(BoostType kind) { return "BoostPower/" + Zorv::ZorvEnum::ToText(kind); }

void BoostDialogScreen::RegisterPrefabs() {
    for (BoostType kind : PRE_LEVEL) {
        // Build calls this for every dialog it makes, so names filed by an earlier one are passed
        // over.
        if (engine::Resources::HasPrefab(EffectName(kind))) continue;
        // The kind is captured by value because the factory runs later, when the loop variable is
        // gone.
        engine::Resources::RegisterPrefab(EffectName(kind), [kind](engine::Transform* parent) {
            return BuildEffect(kind, parent);
        });
    }
}

BoostDialogUI* BoostDialogScreen::Build(engine::Transform* canvas) {
    RegisterPrefabs();
    engine::RectTransform* host = UiBuilder::Stretch("BoostDialogUI", canvas);
    engine::RectTransform* effects = UiBuilder::Stretch("Effects", host);

    const PopupFrame popup = RewardScreenParts::Popup(
        {.parent = host, .name = "BuyBoostPanel", .size = {960.0f, 1080.0f}, .titleRow = "ID_BOOSTER_SHOP"});
    engine::Transform* w = popup.window->transform();

    // Added after the popup exists, because the component takes the popup's tweener as its
    // content.
    auto* dialog = host->gameObject()->AddComponent<BoostDialogUI>();
    dialog->content = popup.tweener;
    dialog->flightRoot = effects;
    // The dialog gets prefab names here, not objects; the names were filed by RegisterPrefabs at
    // the top.
    dialog->boostPower_Arrow = EffectName(BoostType::Arrow);
    dialog->boostPower_DoubleScore = EffectName(BoostType::DoubleScore);
    dialog->boostPower_ThreeBubble = EffectName(BoostType::ThreeBubbles);
    dialog->boostPower_PlusBalls = EffectName(BoostType::PlusBalls);

    // The gems held, so that the prices read against something.
    engine::RectTransform* held = UiBuilder::Rect("Gems", w, {0.5f, 1.0f}, CENTRE, {0.0f, -205.0f}, {300.0f, 84.0f});
    UiBuilder::AddImage(held->gameObject(), "UI/Counter", Color::white(), true)->SetRaycastTarget(false);
    Picture(held, "Icon", "Icons/Gem", {0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f});
    engine::Text* gems = Label(held, "Count", UiBuilder::NUMBER_FONT, 46, Color::white(), CENTRE, {34.0f, 2.0f},
                               {180.0f, 76.0f}, 4.0f);
    // The counter sits on the same object as the text it belongs to, so no field has to be set for
    // it.
    gems->gameObject()->AddComponent<GemCounter>();

    dialog->icon = Picture(w, "Icon", "", {0.5f, 1.0f}, {-300.0f, -380.0f}, {200.0f, 200.0f});
    dialog->titleText = Label(w, "Name", UiBuilder::TITLE_FONT, 64, UiBuilder::Ink(), {0.5f, 1.0f}, {90.0f, -330.0f},
                              {620.0f, 90.0f}, 0.0f);
    dialog->descriptionText = Label(w, "Description", UiBuilder::BODY_FONT, 40, PopupPanels::BodyInk(), {0.5f, 1.0f},
                                    {90.0f, -430.0f}, {620.0f, 120.0f}, 0.0f);
    // The description box is 120 high, room for more than one line of size 40, so the text may
    // wrap before it has to shrink.
    dialog->descriptionText->SetWordWrap(true);

    engine::RectTransform* row = UiBuilder::Rect("Bundles", w, {0.5f, 0.0f}, CENTRE, {0.0f, 250.0f}, {900.0f, BUNDLE_H});
    // Each call also adds its card to the dialog's list, so the component must exist by now.
    for (size_t i = 0; i < BUNDLES.size(); ++i) BuildBundle(row, static_cast<int>(i), BUNDLES[i], dialog);

    // The close button is bound to this very dialog, which is why it comes after the component.
    popup.CloseButton(RewardScreenParts::Call(dialog, &BoostDialogUI::ClosePressed));
    // Comes last, once the window has all its contents, and leaves the buy panel hidden until the
    // dialog opens it.
    popup.Sleep();
    return dialog;
}

// Builds one button whose parts all scale with size. The component gets its kind, image and group
// before the badge is made, and is refreshed at the end, when the fields are complete.
BoostButton* BoostDialogScreen::Button(engine::Transform* parent, BoostType kind, Vec2 anchor, Vec2 position,
                                       float size) {
    engine::RectTransform* rt =
        UiBuilder::Rect("Boost" + Zorv::ZorvEnum::ToText(kind), parent, anchor, CENTRE, position, {size, size});
    engine::GameObject* go = rt->gameObject();
    UiBuilder::AddButton(go, "Boosters/Buttons/Locked");
    auto* button = go->AddComponent<BoostButton>();
    button->myBoost = kind;
    // The Image was put there by AddButton, so the button has to be made first.
    button->myImg = go->GetComponent<engine::Image>();
    button->group = go->AddComponent<engine::CanvasGroup>();
    // For a size of 100 the badge is 47 wide, sits 11 in from the top right corner and has a
    // number of font size 27.
    const float badge = size * 0.47f;
    engine::RectTransform* count = UiBuilder::Rect("Count", rt, {1.0f, 1.0f}, CENTRE, {-size * 0.11f, -size * 0.11f},
                                                   {badge, badge});
    UiBuilder::AddImage(count->gameObject(), "UI/Counter", Color::white(), false)->SetRaycastTarget(false);
    button->counterText = Label(count, "Number", UiBuilder::NUMBER_FONT, static_cast<int>(badge * 0.58f),
                                Color::white(), CENTRE, {0.0f, 1.0f}, {badge - 4.0f, badge - 6.0f}, 4.0f);
    button->counterObj = count->gameObject();
    // Only these kinds can be picked before a level, so only they get the mark. It has the place
    // and size of the count badge and starts inactive; for other kinds selectedObj is not set
    // here.
    if (BoostManager::IsPreLevel(kind)) {
        engine::Image* picked = Picture(rt, "Picked", "Icons/Check", {1.0f, 1.0f}, {-size * 0.11f, -size * 0.11f},
                                        {badge, badge});
        picked->gameObject()->SetActive(false);
        button->selectedObj = picked->gameObject();
    }
    // Its fields came after its first enabling.
    button->RefreshMe();
    return button;
}
