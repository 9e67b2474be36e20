/*
 * Assembles the promotion panel and its round icon button from the shared popup and screen parts.
 * Build lays out the window from top to bottom, adds CrossPromoUI to the root, hands it the
 * widgets and wires the two buttons to Click and Close. BuildButton takes a ready map button, puts
 * a looping animation on its icon and gives the parts to AppPromoAdButton. Both look up children
 * by name, so those names must match what the part builders create.
 */
#include "ZorvLib/Lib/CrossPromo/CrossPromoUIPrefab.h"

#include <memory>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/CrossPromo/AppPromoAdButton.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;

// Offsets from this anchor run downwards as negative y, from the middle of the window's top edge.
constexpr Vec2 TOP{0.5f, 1.0f};
// The height has to hold the whole column: the download button, centred at -1225 and 170 high,
// ends at -1310 of 1340.
constexpr Vec2 WINDOW{920.0f, 1340.0f};
/// The promoted games' pictures are phone screens: portrait.
constexpr Vec2 PICTURE{420.0f, 672.0f};
constexpr const char* BOUNCE = "Bounce";
const Color GOLD = Color::FromBytes(0xff, 0xd8, 0x4a);

/// The icon's gentle call for attention: a swell and a small tilt, then a rest, over and over.
std::shared_ptr<engine::AnimationClip> BounceClip() {
    using engine::AnimProperty;
    using engine::Curve;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = BOUNCE;
    clip->loop = true;
    // Points are time and value. The icon grows to 1.12 at 0.25, dips to 0.96 at 0.5 and is back
    // at 1 by 0.7; the repeated value at 2.0 makes the rest. First and last values are equal, so
    // the loop has no jump.
    const auto swell = Curve::FromPoints({{0.0f, 1.0f}, {0.25f, 1.12f}, {0.5f, 0.96f}, {0.7f, 1.0f}, {2.0f, 1.0f}},
                                         engine::CurveMode::Smooth);
    // Both axes share one curve, which keeps the icon's proportions.
    clip->Track("", AnimProperty::ScaleX, swell);
    clip->Track("", AnimProperty::ScaleY, swell);
    clip->Track("", AnimProperty::RotationZ,
                Curve::FromPoints({{0.0f, 0.0f}, {0.25f, -6.0f}, {0.5f, 4.0f}, {0.7f, 0.0f}, {2.0f, 0.0f}},
                                  engine::CurveMode::Smooth));
    return clip;
}

}  // namespace

GameObject* CrossPromoUIPrefab::Build(engine::Transform* parent) {
    GameObject* root = PopupPanels::Root(CrossPromoUI::RESOURCE_NAME, parent);
    GameObject* window = PopupPanels::Window(root, WINDOW, "");
    PlaneTweener* tweener = PopupPanels::Tweener(root, window);

    // Neither the lookup nor the component is checked for null, so Window must go on making
    // "Ribbon/Title" with a TableText.
    auto* title = window->transform()->Find("Ribbon/Title")->gameObject()->GetComponent<TableText>();
    // The title is the game's own name (or "Unlocked" in other languages): the panel sets it, the row does not.
    title->autoSetText = false;

    // The centre lies at -190 - 336 = -526, so the picture covers -190 to -862 and ends above the
    // description, which starts at -875.
    engine::Image* picture = Parts::Picture(window->transform(), "Picture", "CrossPromo/Picture", TOP,
                                            {0.0f, -190.0f - PICTURE.y / 2.0f}, PICTURE);
    // A child of the picture, placed from its top left corner, so it moves with the picture.
    engine::Image* tag = Parts::Picture(picture->transform(), "AdTag", "CrossPromo/AdTag", {0.0f, 1.0f},
                                        {60.0f, -40.0f}, {112.0f, 63.0f});
    // Hidden until Show finds that the attribution is wanted.
    tag->gameObject()->SetActive(false);

    ZorvText* description = Parts::Label(window->transform(), "Description", UiBuilder::BODY_FONT, 44,
                                         PopupPanels::BodyInk(), TOP, {0.0f, -930.0f}, {800.0f, 110.0f}, 0.0f);
    ZorvText* promo = Parts::Label(window->transform(), "Promo", UiBuilder::TITLE_FONT, 54, GOLD, TOP,
                                   {0.0f, -1050.0f}, {820.0f, 110.0f}, 5.0f);

    GameObject* get = Parts::ButtonObject(window->transform(), "DownloadButton", "UI/Buttons/Green", TOP,
                                          {0.0f, -1225.0f}, {560.0f, 170.0f});
    Parts::Picture(get->transform(), "Glyph", "CrossPromo/Download", {0.0f, 0.5f}, {100.0f, 8.0f}, {96.0f, 96.0f});
    Parts::RowLabel(get->transform(), "Label", "ID_FREE", UiBuilder::TITLE_FONT, 66, Color::white(), Parts::CENTRE,
                    {50.0f, 8.0f}, {340.0f, 120.0f}, 5.0f);
    Zorv::ZorvEscapeButton* close = PopupPanels::CloseButton(window);

    // Made active so that the panel registers and hides itself now.
    auto* panel = root->AddComponent<CrossPromoUI>();
    // The fields are filled after the component is added; CrossPromoUI's own Awake code reads none
    // of them, but Show and Close do.
    panel->myTweener = tweener;
    panel->titleText = title;
    panel->descriptionText = description;
    panel->myPromoText = promo;
    panel->img = picture;
    panel->adAttributionTag = tag->gameObject();
    // The click handlers hold a Ref and test it, so a press after the panel is gone does nothing.
    engine::Ref<CrossPromoUI> ref(panel);
    get->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([ref] {
        if (ref) ref->Click();
    });
    close->AddOnClick([ref] {
        if (ref) ref->Close();
    });
    return root;
}

GameObject* CrossPromoUIPrefab::BuildButton(engine::Transform* parent, Vec2 anchor, Vec2 position) {
    GameObject* go = Parts::MapButtonObject(parent, "AppPromoAdButton", "UI/Buttons/RoundOrange", "CrossPromo/Picture",
                                            "", anchor, position);
    GameObject* icon = go->transform()->Find("Icon")->gameObject();
    GameObject* caption = go->transform()->Find("Caption")->gameObject();
    caption->transform()->Find("Label")->gameObject()->AddComponent<TableText>();
    auto* animation = icon->AddComponent<engine::SimpleAnimation>();
    animation->AddClip(BounceClip());
    // Unscaled time keeps the bounce going while the game's time is slowed or stopped.
    animation->SetUnscaledTime(true);
    auto* button = go->AddComponent<AppPromoAdButton>();
    button->img = icon->GetComponent<engine::Image>();
    button->anim = animation;
    button->newGameFooter = caption;
    return go;
}
