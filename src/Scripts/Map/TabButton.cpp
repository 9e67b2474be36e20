/*
 * A tap is only reported to the manager; the look changes when TabValueChanged is called with the
 * open tab.
 */
#include "Scripts/Map/TabButton.h"

#include "Scripts/Map/ThemeUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void TabButton::OnClick() {
    ZorvButtonBase::OnClick();
    if (manager) manager->TabClicked(me);
}

void TabButton::TabValueChanged(ThemeBrowser::TabType tab) {
    if (!img) img = GetComponent<engine::Image>();
    const bool mine = tab == me;
    // Later siblings draw on top, so the open tab overlaps its neighbours.
    if (mine) transform()->SetAsLastSibling();
    if (img) img->SetSprite(mine ? selected : unselected);
    if (auto* rect = engine::RectTransform::Of(this)) {
        // At sizeScale 2 the open tab is 400 by 300, the others 350 by 260.
        rect->SetSizeDelta(mine ? engine::Vec2{SELECTED_WIDTH * sizeScale, SELECTED_HEIGHT * sizeScale}
                                : engine::Vec2{UNSELECTED_WIDTH * sizeScale, UNSELECTED_HEIGHT * sizeScale});
    }
}
