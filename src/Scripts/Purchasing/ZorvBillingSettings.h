#pragma once
// The product catalogue: maps the game's local product ids to the store's SKUs and gives each its store type. A
// settings asset shipped with the game, "ZorvBillingSettings" (assets/Settings/ZorvBillingSettings.json):
//   { "inAppProducts": [ { "name": "...", "productId": "GemSmall", "androidSKU": "...", "iOSSKU": "...",
//                          "isOpen": true, "amazonSKU": "...", "childSKUs": [], "productType": 0 } ] }
// productType: 0 consumable, 1 not consumable, 2 subscription. A missing or unreadable asset gives an empty
// catalogue (logged); a row without a product id or a SKU, or with an unknown type, is left out (logged).
// Lookups are exact, case-sensitive and the first match wins.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Purchasing/InAppProduct.h"
#include "platform/store/Store.h"

class ZorvBillingSettings {
public:
    static constexpr const char* SettingsPath = "_Resources/Settings/Resources";
    static constexpr const char* SettingsAssetName = "ZorvBillingSettings";
    static constexpr const char* SettingsAssetExtension = ".asset";
    /// Most products read from the asset.
    static constexpr size_t MAX_PRODUCTS = 512;

    std::vector<InAppProduct> inAppProducts;

    /// The loaded asset (loaded on first access; empty when there is none).
    static ZorvBillingSettings& Instance();
    /// Forgets the loaded asset: the next access reads it again (tests).
    static void Reload();
    /// Reads the asset's JSON form; bad rows are logged and left out.
    static ZorvBillingSettings FromJson(const std::string& text);

    /// The start's definitions: each product's SKU and type, and on the Amazon flavour each subscription's child
    /// SKUs right after it.
    std::vector<platform::StoreProductDefinition> GetAllProduct() const;
    /// One definition per product, without child SKUs.
    std::vector<platform::StoreProductDefinition> GetAllProducts() const;
    /// The first product of that SKU; else the first subscription with a term of that SKU.
    const InAppProduct* GetProductBySKU(const std::string& productSKU) const;
    const InAppProduct* GetProductByProductId(const std::string& productId) const;
    /// The SKU of a local id; empty with the error line "Product not found : " + id.
    std::string GetProductSKU(const std::string& productId) const;
    /// The local id of a SKU; empty with the error line "Product not found : " + SKU.
    std::string GetProductIdBySKU(const std::string& productSKU) const;
};
