/*
 * Loads the product catalogue from its JSON asset and answers lookups between local ids and SKUs.
 * Instance reads the asset on first access and keeps the result until Reload drops it. FromJson
 * filters the rows, so code that uses a loaded catalogue can rely on a nonempty id, a nonempty SKU
 * and a known type. Lookups are linear scans in asset order, so the order of the rows decides
 * between duplicates.
 */
#include "Scripts/Purchasing/ZorvBillingSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Scripts/Purchasing/IAPManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/scene/Resources.h"

namespace {

// Holds the one loaded catalogue. Resetting it destroys the object, so references from Instance
// and product pointers taken from it must not be kept across a Reload.
std::unique_ptr<ZorvBillingSettings>& Slot() {
    static std::unique_ptr<ZorvBillingSettings> instance;
    return instance;
}

// A missing key and a value that is not a string both read as empty, so a malformed field cannot
// throw here.
std::string Text(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ZorvBillingSettings& ZorvBillingSettings::Instance() {
    if (!Slot()) {
        const auto text = engine::Resources::LoadText(std::string("Settings/") + SettingsAssetName);
        if (!text) ZorvLog::Error(std::string("ZorvBillingSettings: no asset ") + SettingsAssetName + "; nothing is sold");
        // An empty catalogue is stored as well, so a missing asset is logged once and not looked
        // for again until Reload.
        Slot() = std::make_unique<ZorvBillingSettings>(text ? FromJson(*text) : ZorvBillingSettings{});
    }
    return *Slot();
}

void ZorvBillingSettings::Reload() { Slot().reset(); }

ZorvBillingSettings ZorvBillingSettings::FromJson(const std::string& text) {
    ZorvBillingSettings settings;
    // With exceptions turned off, bad JSON yields a discarded value that is not an object, and the
    // check below catches it.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const auto rows = root.is_object() ? root.find("inAppProducts") : root.end();
    if (!root.is_object() || rows == root.end() || !rows->is_array()) {
        ZorvLog::Error("ZorvBillingSettings: the catalogue is unreadable; nothing is sold");
        return settings;
    }
    for (const nlohmann::json& row : *rows) {
        // Counts the products kept so far, not the rows read, so rows left out do not use up the
        // limit.
        if (settings.inAppProducts.size() >= MAX_PRODUCTS) {
            ZorvLog::Error("ZorvBillingSettings: more than " + std::to_string(MAX_PRODUCTS) + " products; the rest are left out");
            break;
        }
        if (!row.is_object()) continue;
        InAppProduct product;
        product.name = Text(row, "name");
        product.productId = Text(row, "productId");
        product.androidSKU = Text(row, "androidSKU");
        product.iOSSKU = Text(row, "iOSSKU");
        product.amazonSKU = Text(row, "amazonSKU");
        const auto open = row.find("isOpen");
        // A product is closed only by an explicit false; a missing or non-boolean value leaves it
        // open.
        product.isOpen = open == row.end() || !open->is_boolean() || open->get<bool>();
        const auto type = row.find("productType");
        // A missing type, or one written as text or as 1.0, becomes -1 and is refused by the range
        // check below.
        const int typeNumber = type != row.end() && type->is_number_integer() ? type->get<int>() : -1;
        if (product.productId.empty() || product.androidSKU.empty() || typeNumber < 0 || typeNumber > 2) {
            ZorvLog::Error("ZorvBillingSettings: a product without an id, a SKU or a known type is left out (" +
                           product.productId + ")");
            continue;
        }
        // The cast relies on the check above having limited the number to 0, 1 or 2, and on the
        // enum keeping that numbering.
        product.productType = static_cast<platform::StoreProductType>(typeNumber);
        if (const auto children = row.find("childSKUs"); children != row.end() && children->is_array()) {
            for (const nlohmann::json& child : *children) {
                if (child.is_string() && !child.get<std::string>().empty()) product.childSKUs.push_back(child.get<std::string>());
            }
        }
        settings.inAppProducts.push_back(std::move(product));
    }
    return settings;
}

std::vector<platform::StoreProductDefinition> ZorvBillingSettings::GetAllProduct() const {
    const bool amazon = IAPManager::Instance().Flavour() == platform::StoreFlavour::AmazonAppstore;
    std::vector<platform::StoreProductDefinition> out;
    for (const InAppProduct& p : inAppProducts) {
        out.push_back({p.androidSKU, p.productType});
        // On the Amazon flavour a subscription with two terms adds three definitions, its own SKU
        // and then both terms; elsewhere it adds one.
        if (!amazon || p.productType != platform::StoreProductType::Subscription) continue;
        for (const std::string& child : p.childSKUs) out.push_back({child, platform::StoreProductType::Subscription});
    }
    return out;
}

std::vector<platform::StoreProductDefinition> ZorvBillingSettings::GetAllProducts() const {
    std::vector<platform::StoreProductDefinition> out;
    for (const InAppProduct& p : inAppProducts) out.push_back({p.androidSKU, p.productType});
    return out;
}

// The result points into inAppProducts and is invalidated when that list changes or the catalogue
// is reloaded. A product's own SKU wins over a term's SKU, even if the term's product stands
// earlier in the list.
const InAppProduct* ZorvBillingSettings::GetProductBySKU(const std::string& productSKU) const {
    for (const InAppProduct& p : inAppProducts) {
        if (p.androidSKU == productSKU) return &p;
    }
    // A subscription bought through one of its terms (the Amazon store) comes back under the term's SKU.
    for (const InAppProduct& p : inAppProducts) {
        if (std::find(p.childSKUs.begin(), p.childSKUs.end(), productSKU) != p.childSKUs.end()) return &p;
    }
    return nullptr;
}

const InAppProduct* ZorvBillingSettings::GetProductByProductId(const std::string& productId) const {
    for (const InAppProduct& p : inAppProducts) {
        if (p.productId == productId) return &p;
    }
    return nullptr;
}

// An empty result means the id is unknown, since loaded rows without a SKU were dropped.
std::string ZorvBillingSettings::GetProductSKU(const std::string& productId) const {
    if (const InAppProduct* p = GetProductByProductId(productId)) return p->androidSKU;
    ZorvLog::Error("Product not found : " + productId);
    return {};
}

std::string ZorvBillingSettings::GetProductIdBySKU(const std::string& productSKU) const {
    if (const InAppProduct* p = GetProductBySKU(productSKU)) return p->productId;
    ZorvLog::Error("Product not found : " + productSKU);
    return {};
}
