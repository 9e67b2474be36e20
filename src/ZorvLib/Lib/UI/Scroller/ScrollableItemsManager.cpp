/*
 * Fills a list from a pool of rows that grows on demand and is not shrunk here. Awake settles the
 * template and hides it; Show then spawns what is missing, fills or hides each row, stacks the
 * active ones and resets the scroll. Without a template nothing is spawned or laid out.
 */
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemsManager.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/UiClone.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScrollableItemsManager::Awake() {
    if (!itemTemplate) itemTemplate = GetComponent<ScrollableItemUI>();
    if (!itemTemplate) ZorvLog::Error(name() + " - please add a ScrollableItemUI list item");
    if (!myScrollBar) myScrollBar = GetComponent<engine::ScrollRect>();
    // The template is no row of the list itself; Show switches on the rows it fills.
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

void ScrollableItemsManager::Spawn(int n) {
    if (!itemTemplate) return;
    engine::Transform* parent = itemTemplate->transform()->parent();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* copy = UiClone::Clone(itemTemplate->gameObject(), parent);
        if (copy == nullptr) return;
        spawnedItems.emplace_back(copy->GetComponent<ScrollableItemUI>());
    }
}

void ScrollableItemsManager::Show(const std::vector<ScrollableItem>& records) {
    // Both sizes become int before the subtraction, so a shorter list gives a negative number: 3
    // records for 5 rows is -2, and nothing is spawned.
    const int missing = static_cast<int>(records.size()) - static_cast<int>(spawnedItems.size());
    if (missing > 0) Spawn(missing);
    int shown = 0;
    for (size_t i = 0; i < spawnedItems.size(); ++i) {
        ScrollableItemUI* row = spawnedItems[i].get();
        if (row == nullptr) continue;
        if (i < records.size()) {
            row->Set(records[i]);
            row->gameObject()->SetActive(true);
            ++shown;
        } else {
            // Rows of an earlier, longer list must not linger under this one.
            row->gameObject()->SetActive(false);
        }
    }
    // Must follow the loop above, because Layout places only the rows that are active by now.
    Layout(shown);
    if (myScrollBar) myScrollBar->SetNormalizedPosition({0.0f, 1.0f});
}

void ScrollableItemsManager::Layout(int shown) {
    // Rows stack downwards from the top of their parent, the parent growing to hold them.
    if (!itemTemplate) return;
    auto* content = engine::RectTransform::Of(itemTemplate->transform()->parent());
    float y = 0.0f;
    for (auto& item : spawnedItems) {
        if (!item || !item->gameObject()->activeSelf()) continue;
        auto* rect = engine::RectTransform::Of(item.get());
        if (rect == nullptr) continue;
        // Read before the anchors change: the height of a row with stretched anchors depends on
        // them.
        const float rowHeight = rect->rect().height;
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, -y});
        y += rowHeight + spacing;
    }
    if (content != nullptr && shown > 0) {
        // Every row added a gap, the last one too, so one is taken off: three rows of height 100
        // with spacing 16 stand at 0, -116 and -232, leave y at 348 and need 332.
        content->SetSizeWithCurrentAnchors(1, y - spacing);
    }
}
