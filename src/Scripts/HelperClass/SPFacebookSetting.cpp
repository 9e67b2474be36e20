/*
 * Holds one settings record for the run: Instance loads it on the first call, and Keep stores it
 * with the graph address it has checked, which GraphBase hands out.
 */
#include "Scripts/HelperClass/SPFacebookSetting.h"

#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Setting/SettingsAsset.h"

std::unique_ptr<SPFacebookSetting>& SPFacebookSetting::Cached() {
    static std::unique_ptr<SPFacebookSetting> cached;
    return cached;
}

void SPFacebookSetting::Keep(SPFacebookSetting setting) {
    // Checked once, so a refused address is one line per run, not one per request.
    setting.checkedGraphBase = Zorv::ZorvServiceAddress::Validate(setting.graphBaseUrl, ASSET_NAME);
    // The old record is destroyed here, so a reference from an earlier Instance call must not
    // outlive this.
    Cached() = std::make_unique<SPFacebookSetting>(std::move(setting));
}

SPFacebookSetting& SPFacebookSetting::Instance() {
    if (!Cached()) Keep(Zorv::SettingsAsset::Load<SPFacebookSetting>(ASSET_NAME));
    return *Cached();
}

std::optional<std::string> SPFacebookSetting::GraphBase() { return Instance().checkedGraphBase; }

void SPFacebookSetting::UseForTests(SPFacebookSetting setting) { Keep(std::move(setting)); }

void SPFacebookSetting::ResetForTests() { Cached().reset(); }
