#include "Scripts/Language/LanguageButton.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void LanguageButton::Set(const std::string& text, const std::string& code, std::function<void()> close) {
    if (displayText) displayText->Set(text);
    value = code;
    onClose = std::move(close);
}

void LanguageButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (TextStrings* text = TextStrings::Instance()) text->Initialize(value);
    if (onClose) onClose();
}

void LanguageButton::CloneOnto(engine::GameObject* copy, const CopyOf& map) const {
    // The engine button first: the copy's click hook looks for it when it wakes.
    // Looked up rather than taken from `button`: a template that never woke has not found it yet.
    if (const engine::Button* source = gameObject()->GetComponent<engine::Button>()) {
        auto* b = copy->AddComponent<engine::Button>();
        b->SetTransition(source->transition());
        b->SetPressedScale(source->pressedScale());
        b->SetColors(source->colors());
        if (engine::Graphic* target = source->targetGraphic()) {
            if (engine::GameObject* mapped = map(target->gameObject())) {
                b->SetTargetGraphic(mapped->GetComponent<engine::Graphic>());
            }
        }
    }
    auto* clone = copy->AddComponent<LanguageButton>();
    clone->time = time;
    clone->value = value;
    if (displayText) {
        if (engine::GameObject* label = map(displayText->gameObject())) {
            ZorvText* text = label->GetComponent<ZorvText>();
            clone->displayText = text != nullptr ? text : label->AddComponent<ZorvText>();
        }
    }
}
