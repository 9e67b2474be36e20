#include "Scripts/Home/HomeCounter.h"

#include <cstdint>

#include "Scripts/LeastForms/ItemManager.h"
#include "ZorvLib/Core/NumberText.h"

void HomeCounter::OnEnable() {
    ItemManager::LifeChanged.Add(this, [this] { Refresh(); });
    ItemManager::GemsChanged.Add(this, [this] { Refresh(); });
    Refresh();
}

void HomeCounter::OnDisable() {
    ItemManager::LifeChanged.Remove(this);
    ItemManager::GemsChanged.Remove(this);
}

void HomeCounter::Refresh() {
    if (!label) return;
    const int value = kind == Kind::Lives ? ItemManager::Lifes : ItemManager::Gems;
    label->SetText(Zorv::NumberText::Grouped(static_cast<int64_t>(value)));
}
