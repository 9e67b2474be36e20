/*
 * Hands a tap to the stored action together with the label's text as it reads at that moment, or
 * an empty text when there is no label; setting a new action replaces the old one.
 */
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"

#include "engine/ui/Image.h"

namespace Zorv {

void ZorvDialogButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (onClick) onClick(myText ? myText->text() : std::string());
}

void ZorvDialogButton::Set(const std::string& text, std::function<void(const std::string&)> action) {
    if (myText) myText->SetText(text);
    onClick = std::move(action);
}

void ZorvDialogButton::SetBg(const engine::SpritePtr& bg) {
    if (!bg) return;
    if (auto* image = GetComponentInChildren<engine::Image>(true)) image->SetOverrideSprite(bg);
}

}  // namespace Zorv
