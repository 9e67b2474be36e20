/*
 * Shows the gem count as grouped digits, listening for changes only while enabled and refreshing
 * on enable to catch up.
 */
#include "Scripts/Home/HomeCounter.h"

#include <cstdint>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/NumberText.h"

void HomeCounter::OnEnable() {
    // The store must exist before its count is read.
    ItemManager::Instance();
    ItemManager::GemsChanged.Add(this, [this] { Refresh(); });
    Refresh();
}

void HomeCounter::OnDisable() { ItemManager::GemsChanged.Remove(this); }

void HomeCounter::Refresh() {
    if (!label) return;
    label->SetText(Zorv::NumberText::Grouped(static_cast<int64_t>(ItemManager::Gems)));
}
