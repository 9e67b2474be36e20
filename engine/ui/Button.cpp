/*
 * Turns a left click on an interactable button into onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
