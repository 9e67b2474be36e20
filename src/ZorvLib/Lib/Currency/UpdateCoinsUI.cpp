/*
 * Refreshes the label on enable and on each NumCoinsChanged until it is disabled. Awake has to run
 * first, as it finds the label and the manager and takes the starting count.
 */
#include "ZorvLib/Lib/Currency/UpdateCoinsUI.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Currency/CoinManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

namespace Zorv {

void UpdateCoinsUI::Awake() {
    if (!uiText) uiText = gameObject()->GetComponent<ZorvText>();
    if (!uiText) ZorvLog::Error(gameObject()->name() + " : uiText is null in UpdateCoinsUI.");
    coinManager = CoinManager::Instance();
    // Starting at the present count keeps the first refresh from counting up from 0.
    if (coinManager) currentCoins = coinManager->GetCoins();
}

void UpdateCoinsUI::OnEnable() {
    Refresh();
    if (!coinManager) {
        ZorvLog::Error("CoinManager is null in UpdateCoinsUI.");
        return;
    }
    coinManager->NumCoinsChanged.Add(this, [this] { Refresh(); });
}

void UpdateCoinsUI::OnDisable() {
    if (coinManager) coinManager->NumCoinsChanged.Remove(this);
}

void UpdateCoinsUI::Refresh() {
    if (uiText && coinManager) SetValue(coinManager->GetCoins());
}

void UpdateCoinsUI::SetValue(int value) {
    if (!uiText) return;
    // The tween outlives this call, so its callback holds its own Ref and tests it at each step.
    engine::Ref<ZorvText> label = uiText;
    engine::Tween::Value(gameObject(), static_cast<float>(currentCoins), static_cast<float>(value), SCORE_ANIM_TIME,
                         [label](float v) {
                             if (label) label->Set(ZorvStringLib::getNumberString(static_cast<int64_t>(v), true));
                         });
    // Stored at once and not when the tween ends: after 100 to 150, a change to 180 counts from
    // 150.
    currentCoins = value;
    uiText->Set(ZorvStringLib::getNumberString(value, true));
}

}  // namespace Zorv
