/*
 * Shows the lives and plays an effect when they rise. LifeChanged compares the new total with
 * currentLife, the count last shown, and then lets Set redraw and store it.
 */
#include "Scripts/Shop/LifeCounter.h"

#include <algorithm>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Particles/TemplateSpawner.h"
#include "engine/core/GameObject.h"

// One life gives 2 seconds, which is not above the threshold, so it takes the minimum of 3; two
// lives take 4, and six are cut from 12 to 10.
float LifeCounter::EffectSeconds(int from, int to) {
    const float seconds = SECONDS_PER_LIFE * static_cast<float>(to - from);
    return seconds > SECONDS_PER_LIFE ? std::min(seconds, MAX_EFFECT_SECONDS) : MIN_EFFECT_SECONDS;
}

void LifeCounter::Awake() {
    label = gameObject()->GetComponent<ZorvText>();
    ItemManager::LifeChanged.Add(this, [this] { LifeChanged(); });
}

void LifeCounter::OnEnable() { Set(); }

void LifeCounter::OnDestroy() { ItemManager::LifeChanged.Remove(this); }

void LifeCounter::Set() {
    if (!label || !ItemManager::HasInstance()) return;
    ItemManager* items = ItemManager::Instance();
    // Stored even while infinite life blanks the label, so the next rise is measured from the
    // right count.
    currentLife = items->GetLife();
    if (items->HasInfiniteLife()) {
        label->Set("");
    } else if (showTotal) {
        label->Set(std::to_string(currentLife) + "/" + std::to_string(ItemManager::CapOfLife));
    } else {
        label->Set(std::to_string(currentLife));
    }
}

void LifeCounter::LifeChanged() {
    if (currentLife == ItemManager::Lifes) return;
    if (spawner && ItemManager::Lifes > currentLife) {
        // Must precede Set, which overwrites the old count the rise is measured from.
        spawner->maxLife = EffectSeconds(currentLife, ItemManager::Lifes);
        spawner->Spawn();
    }
    Set();
}
