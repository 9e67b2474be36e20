#pragma once
// A vertical list of picture-and-text rows in a scroll view. Rows are copies of a template row, made as needed and
// kept; Show fills one row per record, stacks them from the top, hides rows left over from a longer list and
// scrolls to the top.
#include <vector>

#include "ZorvLib/Lib/UI/Scroller/ScrollableItem.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemUI.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

class ScrollableItemsManager : public engine::Component {
public:
    /// Gap between rows, canvas units.
    float spacing = 16.0f;

    std::vector<engine::Ref<ScrollableItemUI>> spawnedItems;
    engine::Ref<ScrollableItemUI> itemTemplate;
    engine::Ref<engine::ScrollRect> myScrollBar;

    void Show(const std::vector<ScrollableItem>& records);
    /// Appends `n` copies of the template under the template's parent.
    void Spawn(int n);

protected:
    void Awake() override;

private:
    void Layout(int shown);
};
