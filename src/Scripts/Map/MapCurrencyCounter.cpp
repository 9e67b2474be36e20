/*
 * Copies ItemManager::Gems into a text label, forced when enabled and afterwards only on a change.
 */
#include "Scripts/Map/MapCurrencyCounter.h"

#include <string>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

void MapCurrencyCounter::Bind(ZorvText* text) { label = text; }

void MapCurrencyCounter::OnEnable() {
    // Called for its effect alone, ahead of the read of the static gem count.
    ItemManager::Instance();
    Refresh(true);
}

void MapCurrencyCounter::Update() { Refresh(false); }

void MapCurrencyCounter::Refresh(bool force) {
    const int count = ItemManager::Gems;
    if (!force && count == shown) return;
    shown = count;
    if (label) label->Set(std::to_string(count));
}
