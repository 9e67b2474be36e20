/*
 * Opens and closes a menu panel through its tween; Close deactivates the panel only when the tween
 * reports its end.
 */
#include "Scripts/Home/MenuButtonsUI.h"

void MenuButtonsUI::Awake() {
    ZorvSingletonSafe::Awake();
    // The base Awake may have requested this object's destruction.
    if (gameObject()->IsDestroyRequested()) return;
    Hide();
}

void MenuButtonsUI::Show() {
    if (!menu || menu->isActiveAndEnabled()) return;
    menu->Show();
}

void MenuButtonsUI::Close() {
    if (!menu) return;
    engine::Ref<MenuButtonsUI> self = this;
    menu->Close([self] {
        if (self) self->Hide();
    });
}

void MenuButtonsUI::Hide() {
    if (IsDestroyRequested() || !menu) return;
    menu->gameObject()->SetActive(false);
}
