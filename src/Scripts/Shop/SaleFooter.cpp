/*
 * Chooses one of three footer texts on each update, billing state first, so a sale is not
 * advertised while purchases cannot be made.
 */
#include "Scripts/Shop/SaleFooter.h"

#include <fmt/format.h>

#include "Localization/Localization.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"

using Row = Localization::rowIds;

void SaleFooter::Awake() {
    if (!label) label = gameObject()->GetComponentInChildren<ZorvText>(true);
}

void SaleFooter::OnEnable() {
    Zorv::ZorvUpdater::OnEnable();
    // The sale is picked once per enable; a larger one starting later waits for the next enable.
    // When this one ends, the update falls back to the general text.
    topSale = Zorv::DailySale::GetLargestSale(Zorv::DailySale::SaleInfo::Type::IN_APP_BONUS);
    // Fills the label at once instead of waiting for the next update.
    ZorvUpdate();
}

void SaleFooter::ZorvUpdate() {
    if (!label) return;
    if (!Zorv::BillingManager::IsBillingConnected()) {
        label->Set(TextStrings::Get(Row::ID_ENABLE_IAP));
    } else if (!topSale || !topSale->IsActive()) {
        label->Set(TextStrings::Get(Row::ID_BUY_BIG));
    } else {
        label->Set(fmt::format("{0} {1} {2}", "", TextStrings::Get(Row::ID_SALE_FOOTER),
                               ZorvExtensions::ToZorvString(topSale->TimeRemaining())));
    }
}
