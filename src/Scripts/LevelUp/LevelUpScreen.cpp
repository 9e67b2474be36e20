/*
 * Builds the offer as a tree under the HUD column: a holder with the visibility component, inside
 * it the sliding panel, and inside that the button with its icon and a ribbon with the label. The
 * visibility component drives the panel through its content reference, and the caller gets that
 * component back.
 */
#include "Scripts/LevelUp/LevelUpScreen.h"

#include "Scripts/LevelUp/LevelUpBoostVisibility.h"
#include "Scripts/LevelUp/LevelUpButton.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

LevelUpBoostVisibility* LevelUpScreen::Build(engine::Transform* hudColumn) {
    using Parts = OfferScreenParts;
    engine::RectTransform* holder = UiBuilder::Rect("LevelUp", hudColumn, {0.0f, 0.0f}, {0.0f, 0.0f}, {20.0f, 470.0f},
                                                    {200.0f, 230.0f});
    // The component sits on the holder and not on the panel, because the panel is switched off
    // while hidden and the check that brings it back has to keep running.
    auto* visibility = holder->gameObject()->AddComponent<LevelUpBoostVisibility>();
    engine::RectTransform* panel = UiBuilder::Rect("Panel", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 230.0f});
    auto* tween = panel->gameObject()->AddComponent<TweenMe>();
    tween->showEffect = TweenMe::ShowEffect::FromLeft;
    tween->offsetTween = 40.0f;
    tween->enableTweenType = engine::Ease::BackOut;
    visibility->content = tween;
    engine::GameObject* body = Parts::ButtonBody(panel, "LevelUpButton", "UI/Buttons/RoundOrange", {0.5f, 1.0f},
                                                 {0.0f, -85.0f}, {170.0f, 170.0f}, nullptr);
    Parts::Picture(body->transform(), "Icon", "Icons/LevelUp", OfferScreenParts::CENTRE, {0.0f, 6.0f}, {130.0f, 130.0f});
    body->AddComponent<LevelUpButton>();
    engine::RectTransform* tag = UiBuilder::Rect("Tag", panel, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 32.0f}, {210.0f, 62.0f});
    // The ribbon is decoration and takes no raycasts.
    UiBuilder::AddImage(tag->gameObject(), "UI/Panels/Ribbon", engine::Color::white(), true)->SetRaycastTarget(false);
    Parts::RowLabel(tag, "Label", "ID_LEVEL_UP", UiBuilder::TITLE_FONT, 34, engine::Color::white(),
                    OfferScreenParts::CENTRE, {0.0f, 4.0f}, {180.0f, 50.0f}, 3.0f);
    // The panel was not yet set as content when the component was added, so it is switched off
    // here and does not depend on Awake.
    panel->gameObject()->SetActive(false);
    return visibility;
}
