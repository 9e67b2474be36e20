#include "Scripts/Map/MapCurrencyCounter.h"

#include <string>

#include "Scripts/LeastForms/ItemManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

void MapCurrencyCounter::Bind(Kind k, ZorvText* text) {
    kind = k;
    label = text;
}

void MapCurrencyCounter::OnEnable() {
    ItemManager::Instance();
    Refresh(true);
}

void MapCurrencyCounter::Update() { Refresh(false); }

void MapCurrencyCounter::Refresh(bool force) {
    const int count = kind == Kind::Lives ? ItemManager::Lifes : ItemManager::Gems;
    if (!force && count == shown) return;
    shown = count;
    if (label) label->Set(std::to_string(count));
}
