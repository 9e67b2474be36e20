/*
 * Decides at each enabling whether the piggy-bank line is shown.
 */
#include "Scripts/Special/WinMenuUI.h"

#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"

void WinMenuUI::OnEnable() {
    // Hidden first, so a line from an earlier opening cannot remain when there is nothing to
    // report.
    if (piggyBankUI) piggyBankUI->SetActive(false);
    const int coins = PiggyCoinsAdded ? PiggyCoinsAdded() : 0;
    if (coins <= 0 || !piggyBankUI) return;
    piggyBankUI->SetActive(true);
    if (piggyCountTxt) piggyCountTxt->Set(std::to_string(coins));
}
