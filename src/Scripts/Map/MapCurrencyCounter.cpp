#include "Scripts/Map/MapCurrencyCounter.h"

#include <string>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

void MapCurrencyCounter::Bind(Kind k, ZorvText* text) {
    kind = k;
    label = text;
}

void MapCurrencyCounter::Refresh() {
    if (!label) return;
    ItemManager::Instance();
    label->Set(std::to_string(kind == Kind::Lives ? ItemManager::Lifes : ItemManager::Gems));
}

void MapCurrencyCounter::OnEnable() {
    Refresh();
    auto& changed = kind == Kind::Lives ? ItemManager::LifesChanged : ItemManager::GemsChanged;
    changed.Add(this, [this](int) { Refresh(); });
}

void MapCurrencyCounter::OnDisable() {
    ItemManager::LifesChanged.Remove(this);
    ItemManager::GemsChanged.Remove(this);
}
