/*
 * A tap runs the base click, then opens the themes screen if one exists.
 */
#include "Scripts/Map/ThemeButton.h"

#include "Scripts/Map/ThemeUI.h"

void ThemeButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (ThemeUI::HasInstance()) ThemeUI::Instance()->ShowTheme(ThemeBrowser::TabType::CHARACTER);
}
