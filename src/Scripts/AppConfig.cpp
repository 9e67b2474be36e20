#include "Scripts/AppConfig.h"

#include <algorithm>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"

float AppConfig::ConfigAdjustFactor(float remoteAdjust, int gems, double purchaseValue) {
    const float remote = std::clamp(remoteAdjust, 0.5f, 2.0f);
    const float byGems = gems >= 3000 ? 3.0f : gems >= 2000 ? 2.0f : gems >= 1000 ? 1.5f : 1.0f;
    const float byPurchases = purchaseValue >= 500 ? 3.0f : purchaseValue >= 200 ? 2.0f : purchaseValue >= 100 ? 1.5f : 1.0f;
    return std::clamp(remote * byGems * byPurchases, 0.5f, 4.0f);
}

float AppConfig::ConfigAdjustFactor() {
    const double purchases =
        Zorv::LocalAnalytics::HasData() ? static_cast<double>(Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase()) : 0.0;
    return ConfigAdjustFactor(RemoteAdjust, ItemManager::Gems, purchases);
}
