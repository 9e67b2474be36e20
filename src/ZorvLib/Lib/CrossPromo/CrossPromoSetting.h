#pragma once
// Where the cross-promotion's store links go when the store app cannot take them, read once per run from the
// packaged settings asset "CrossPromoSetting" (assets/Settings/CrossPromoSetting.json):
//
//   { "webStoreDetailsUrl": "https://play.google.com/store/apps/details" }
//
// This game's own ids are the Communicator's.
// The web page is where a store link goes when the store app cannot open it; an address that is not https is
// refused (logged) and the link then has no web fallback. A missing or malformed asset gives the defaults.
#include <memory>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

class CrossPromoSetting {
public:
    static constexpr const char* ASSET_NAME = "CrossPromoSetting";

    /// The web store's app-details page (the store link's fallback).
    std::string webStoreDetailsUrl = "https://play.google.com/store/apps/details";

    /// The asset, loaded on first use and kept for the run.
    static const CrossPromoSetting& Instance();
    /// Uses `setting` for the rest of the run (tests); none goes back to the asset.
    static void UseForTests(std::unique_ptr<CrossPromoSetting> setting);

    /// The web page checked: https without query, fragment or credentials; empty (logged) when refused.
    static std::string WebStorePage();

private:
    static std::unique_ptr<CrossPromoSetting>& Cached();
};

ZORV_RECORD(CrossPromoSetting, webStoreDetailsUrl)

}  // namespace Zorv
