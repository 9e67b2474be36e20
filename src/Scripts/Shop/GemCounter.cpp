/*
 * Follows ItemManager's gem total from Awake until destruction. The first value is shown directly;
 * each later change starts an unscaled tween that writes whole, grouped numbers into the label.
 */
#include "Scripts/Shop/GemCounter.h"

#include <algorithm>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/NumberText.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

// A rise of 30 gives 0.3 and is lifted to 0.5 seconds, 250 takes 2.5, and 1000 is cut to 3. A
// falling total is negative here and takes the minimum.
float GemCounter::RollSeconds(int from, int to) {
    return std::clamp(static_cast<float>(to - from) / GEMS_PER_SECOND, MIN_ROLL_SECONDS, MAX_ROLL_SECONDS);
}

void GemCounter::Awake() {
    ZorvText::Awake();
    ItemManager::Instance();
    ItemManager::GemsChanged.Add(this, [this] { GemsChanged(); });
    origValue = ItemManager::Gems;
    Show(origValue);
}

void GemCounter::Start() {
    origValue = ItemManager::Gems;
    Show(origValue);
}

void GemCounter::OnDestroy() { ItemManager::GemsChanged.Remove(this); }

void GemCounter::GemsChanged() {
    const int target = ItemManager::Gems;
    if (origValue == target) return;
    // Without this an unfinished roll would keep writing to the label alongside the new one.
    engine::Tween::CancelAll(gameObject());
    engine::Ref<GemCounter> self(this);
    engine::Tween::Value(gameObject(), static_cast<float>(origValue), static_cast<float>(target),
                         RollSeconds(origValue, target),
                         [self](float v) {
                             if (self) self->Show(static_cast<int>(v));
                         })
        .Unscaled();
    origValue = target;
}

void GemCounter::Show(int value) { Set(Zorv::NumberText::Grouped(static_cast<int64_t>(value))); }
