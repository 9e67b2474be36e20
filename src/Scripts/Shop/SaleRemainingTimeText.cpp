/*
 * Holds the largest in-app sale found on enable and writes its remaining time on each update.
 */
#include "Scripts/Shop/SaleRemainingTimeText.h"

#include "ZorvLib/Core/ZorvExtensions.h"

void SaleRemainingTimeText::OnEnable() {
    ZorvText::OnEnable();
    topSale = Zorv::DailySale::GetLargestSale(Zorv::DailySale::SaleInfo::Type::IN_APP_BONUS);
}

void SaleRemainingTimeText::Update() {
    const std::string text =
        topSale && topSale->IsActive() ? ZorvExtensions::ToZorvString(topSale->TimeRemaining()) : std::string();
    // Sets the text only when it has changed.
    if (Get() != text) Set(text);
}
