#pragma once
// One product of the catalogue: the game's local product id, the SKU the store knows it by and its store type.
#include <string>
#include <vector>

#include "platform/store/Store.h"

class InAppProduct {
public:
    /// Display name; the analytics item name of its purchases.
    std::string name;
    /// The local product id.
    std::string productId;
    /// The SKU used with the store, on every store flavour.
    std::string androidSKU;
    /// Carried in the asset; not read by the game.
    std::string iOSSKU;
    bool isOpen = true;
    std::string amazonSKU;
    /// SKUs of a subscription's terms (Amazon flavour only).
    std::vector<std::string> childSKUs;
    platform::StoreProductType productType = platform::StoreProductType::Consumable;

    const std::string& GetSku() const { return androidSKU; }
    /// The Amazon flavour runs and the product is a subscription.
    bool IsAmazonSubscription() const;
};
