#pragma once
// The countdown of the running in-app sale, empty when none runs. The sale is picked when the text is enabled.
#include <optional>

#include "Scripts/Shop/DailySale.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

class SaleRemainingTimeText : public ZorvText {
public:
    std::optional<Zorv::DailySale::SaleInfo> topSale;

protected:
    void OnEnable() override;
    void Update() override;
};
