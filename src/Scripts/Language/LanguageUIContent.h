#pragma once
// The language popup panel: one button per language of the text table, in the table's column order whatever the
// current language, each under its own name. The buttons are made once, from the template button, on the first
// Show (or Close); the panel slides in and out with its PlaneTweener and is inactive while closed.
#include "Scripts/Language/LanguageButton.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LanguageUIContent : public engine::Component {
public:
    engine::Ref<LanguageButton> buttonTemplate;
    /// Where the buttons are placed.
    engine::Ref<engine::Transform> parent;
    engine::Ref<PlaneTweener> tweener;
    bool isInited = false;

    /// Buttons per row of the grid, and the gap between buttons (canvas units).
    int columns = 2;
    engine::Vec2 spacing{30.0f, 26.0f};
    /// The pictures of the current language's button and of the others (empty: the template's own).
    std::string currentSprite;
    std::string otherSprite;

    /// Builds the buttons once, marks the current language, slides the panel in.
    void Show();
    /// Builds the buttons once, slides the panel out and deactivates it.
    void Close();
    /// Makes the buttons (once; later calls do nothing).
    void Intiialize();

    /// The buttons made, in table order.
    const std::vector<engine::Ref<LanguageButton>>& buttons() const { return buttons_; }

private:
    void Place(engine::GameObject* button, int index) const;
    void MarkCurrent();

    std::vector<engine::Ref<LanguageButton>> buttons_;
};
