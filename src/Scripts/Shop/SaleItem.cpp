/*
 * Shows or hides a sale badge and writes its percentage. Visibility is worked out only inside
 * SetSale, so a caller must call it again when a sale starts or ends.
 */
#include "Scripts/Shop/SaleItem.h"

#include "Scripts/Shop/SaleManager.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"

void SaleItem::SetSale(int value) {
    shown = value;
    const bool visible = value > 0 && SaleManager::HasInstance() && SaleManager::Instance()->GetIAPSale() > 0;
    gameObject()->SetActive(visible);
    if (value <= 0) return;
    if (!text) text = gameObject()->GetComponentInChildren<ZorvText>(true);
    if (text) text->Set(Zorv::ZorvStringLib::getNumberString(value, true) + "%");
}
