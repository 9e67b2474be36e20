#pragma once
// One completed purchase as the grant and the revenue report see it.
#include <cstdint>
#include <string>

enum class ZorvProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class ZorvPurchaseEventArgs {
public:
    int CurrentLevel = 0;
    int MaxLevel = 0;
    std::string Title;
    std::string ProductId;
    std::string ProductName;
    std::string CurrencyCode;
    std::string TransactionId;
    std::string LocalProductId;
    /// The store's price as an exact decimal, in millionths of the currency.
    int64_t AmountMicros = 0;
    ZorvProductType PurchasedProductType = ZorvProductType::Consumable;
};
