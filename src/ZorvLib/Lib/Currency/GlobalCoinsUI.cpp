/*
 * Launches the labels and credits their amounts through delayed tween calls, so the coins reach
 * CoinManager during the animation and not when AddCoins returns. AddCoinsDefault picks a start
 * point and timings, AddCoins schedules one Fly for the amount and, for a sale, another, and Fly
 * builds the label, moves and fades it, credits it and destroys it. The ignoreTimeScale flag is
 * passed all the way down so that the steps of one flight run on the same clock.
 */
#include "ZorvLib/Lib/Currency/GlobalCoinsUI.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/CoinManager.h"
#include "ZorvLib/Lib/Currency/CoinsUI.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"

namespace Zorv {

void GlobalCoinsUI::AddCoinsDefault(int value, int saleCoins, float animationStartDelay, bool ignoreTimeScale) {
    const engine::Vec3 from = defaultPosition ? defaultPosition->position() : transform()->position();
    AddCoins(from, value, saleCoins, animationStartDelay, DEFAULT_ANIMATION_SECONDS, 0.0f, DEFAULT_SALE_SPAWN_DELAY,
             ignoreTimeScale);
}

void GlobalCoinsUI::AddCoins(engine::Vec3 spawnPosition, int value, int saleCoins, float animationStartDelay,
                             float animationTime, float spawnDelay, float saleAddSpawnDelay, bool ignoreTimeScale) {
    // The return comes before the sale is looked at, so a zero or negative value drops the sale
    // label as well.
    if (value <= 0) {
        ZorvLog::Error(gameObject()->name() + " : asking me to add zero coins at: " + TypeLabel() + "::AddCoins");
        return;
    }
    // The lambdas run later, when this component may be gone, so they hold a Ref and test it
    // before use.
    engine::Ref<GlobalCoinsUI> self(this);
    engine::Tween::DelayedCall(gameObject(), spawnDelay, [=] {
        if (self) self->Fly(spawnPosition, value, animationStartDelay, animationTime, ignoreTimeScale);
    }, ignoreTimeScale);
    if (saleCoins <= 0) return;
    const engine::Vec3 below{spawnPosition.x, spawnPosition.y - SALE_LABEL_DROP, spawnPosition.z};
    // With the default timings this label spawns 0 + 1.25 = 1.25 s after the call, while the first
    // one is still on its 2 s flight.
    engine::Tween::DelayedCall(gameObject(), spawnDelay + saleAddSpawnDelay, [=] {
        if (self) self->Fly(below, saleCoins, animationStartDelay, animationTime, ignoreTimeScale);
    }, ignoreTimeScale);
}

void GlobalCoinsUI::Fly(engine::Vec3 from, int value, float animationStartDelay, float animationTime,
                        bool ignoreTimeScale) {
    if (coinsUITemplate.empty()) return;
    engine::GameObject* label = engine::Resources::Instantiate(coinsUITemplate, transform());
    if (label == nullptr) return;
    label->transform()->SetPosition(from);
    if (CoinsUI* coins = label->GetComponent<CoinsUI>()) coins->Set(value);
    // The backup target wins while its object is active in the hierarchy. If the chosen target is
    // null, the label plays its animation where it spawned.
    engine::Transform* target =
        finalBackupPosition && finalBackupPosition->gameObject()->activeInHierarchy() ? finalBackupPosition.get()
                                                                                      : finalPosition.get();
    if (target != nullptr) label->transform()->SetParent(target, true);
    engine::CanvasGroup* group = label->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = label->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto fadeIn = engine::Tween::Alpha(group, 1.0f, alphaCoinsTime);
    if (ignoreTimeScale) fadeIn.Unscaled();
    // The flight waits at least for the fade-in: with alphaCoinsTime 0.5 and a delay of 0.2, start
    // is 0.5. For a 2 s flight the fade-out then begins at 1.5 s, the credit falls at 2.1 s and
    // the label goes at 2.3 s.
    const float start = std::max(alphaCoinsTime, animationStartDelay);
    const engine::Vec3 to = target != nullptr ? target->position() : from;
    auto move = engine::Tween::Move(label, to, animationTime).Delay(start).Ease(engine::Ease::ExpoOut);
    if (ignoreTimeScale) move.Unscaled();
    auto fadeOut = engine::Tween::Alpha(group, 0.0f, std::max(animationTime * FADE_AT, alphaCoinsTime))
                       .Delay(start + animationTime * FADE_AT);
    if (ignoreTimeScale) fadeOut.Unscaled();
    engine::Ref<engine::GameObject> flying(label);
    // Keep CREDIT_AT below REMOVE_AT: this call is made on the label, which is destroyed at the
    // later time.
    engine::Tween::DelayedCall(label, start + animationTime * CREDIT_AT, [value] {
        if (CoinManager* coins = CoinManager::Instance()) coins->Add(value);
    }, ignoreTimeScale);
    engine::Tween::DelayedCall(gameObject(), start + animationTime * REMOVE_AT, [flying] {
        if (flying) engine::Object::Destroy(flying.get());
    }, ignoreTimeScale);
}

}  // namespace Zorv
