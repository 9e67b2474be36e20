/*
 * Registers a builder for the language panel and assembles it: the popup frame, a grid area, one
 * template button with its label, and the LanguageUIContent that later clones that template. Only
 * the template is made here, so the content must be given the template, the parent and the tweener
 * before its first Show or Close.
 */
#include "Scripts/Language/LanguagePanelPrefab.h"

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/Language/LanguageUIContent.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 WINDOW_SIZE{920.0f, 1480.0f};
// Two buttons with the content's default gap of 30 take 2 * 380 + 30 = 790 units, inside the
// grid's width of 920 - 100 = 820. Check both sums when changing a size.
constexpr engine::Vec2 BUTTON_SIZE{380.0f, 124.0f};

}  // namespace

void LanguagePanelPrefab::Register() { engine::Resources::RegisterPrefab(NAME, &Build); }

GameObject* LanguagePanelPrefab::Build(engine::Transform* parent) {
    const PopupFrame popup =
        RewardScreenParts::Popup({.parent = parent, .name = NAME, .size = WINDOW_SIZE, .titleRow = "ID_LANGUAGE"});
    GameObject* window = popup.window;

    GameObject* grid =
        UiBuilder::Rect("Languages", window->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -60.0f},
                        {WINDOW_SIZE.x - 100.0f, WINDOW_SIZE.y - 280.0f})->gameObject();
    GameObject* templateGo =
        UiBuilder::Rect("LanguageButton", grid->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, BUTTON_SIZE)
            ->gameObject();
    // The engine button goes on before LanguageButton, whose click hook looks for it on waking.
    UiBuilder::AddButton(templateGo, "UI/Buttons/Blue");
    GameObject* labelGo =
        UiBuilder::Stretch("Label", templateGo->transform(), {24.0f, 16.0f}, {24.0f, 24.0f})->gameObject();
    engine::Text* label = UiBuilder::AddText(labelGo, "", UiBuilder::BODY_FONT, 52, Color::white(),
                                             engine::TextAnchor::MiddleCenter, 4);
    // A long language name shrinks from 52 down to 28 at the least; with wrapping off it stays on
    // one line.
    label->SetBestFit(true, 28, 52);
    label->SetWordWrap(false);
    auto* text = labelGo->AddComponent<ZorvText>();
    auto* button = templateGo->AddComponent<LanguageButton>();
    button->displayText = text;

    auto* content = popup.root->AddComponent<LanguageUIContent>();
    content->buttonTemplate = button;
    content->parent = grid->transform();
    content->tweener = popup.tweener;
    content->currentSprite = "UI/Buttons/Green";
    content->otherSprite = "UI/Buttons/Blue";

    // The close button calls into the content, so it is made after the content exists.
    popup.CloseButton(RewardScreenParts::Call(content, &LanguageUIContent::Close));
    // Closed until the popup shows it.
    return popup.Sleep();
}
