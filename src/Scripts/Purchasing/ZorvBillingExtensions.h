#pragma once
// Translations between local product ids and SKUs through the catalogue.
#include <string>

#include "Scripts/Purchasing/TransactionHolder.h"

class ZorvBillingExtensions {
public:
    /// The SKU of a local product id (empty, logged, when the catalogue lacks it).
    static std::string Sku(const std::string& id);
    /// The local product id of a completed purchase; empty for no record or an empty SKU.
    static std::string LocalProductId(const TransactionHolder* transaction);
    static std::string LocalProductId(const platform::StoreProduct& product);
};
