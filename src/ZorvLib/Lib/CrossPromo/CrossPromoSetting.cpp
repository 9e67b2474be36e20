/*
 * Reads the packaged settings once, keeps them in the slot behind Cached, and derives a checked
 * web store address from them.
 */
#include "ZorvLib/Lib/CrossPromo/CrossPromoSetting.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/scene/Resources.h"

namespace Zorv {

std::unique_ptr<CrossPromoSetting>& CrossPromoSetting::Cached() {
    static std::unique_ptr<CrossPromoSetting> cached;
    return cached;
}

const CrossPromoSetting& CrossPromoSetting::Instance() {
    std::unique_ptr<CrossPromoSetting>& cached = Cached();
    if (cached) return *cached;
    // The defaults fill the slot before the asset is read, so a missing or malformed asset is
    // tried once and later calls return at the top.
    cached = std::make_unique<CrossPromoSetting>();
    const std::string name = std::string("Settings/") + ASSET_NAME;
    if (!engine::Resources::ResolvePath(name, {".json"})) return *cached;
    std::optional<std::string> text = engine::Resources::LoadBytes(name, {".json"});
    std::optional<CrossPromoSetting> read;
    // `read` is optional, so a parse that succeeds without giving a record also ends in the
    // defaults.
    if (!text || !ZorvJsonConvert::TryDeserializeObject(*text, read) || !read) {
        ZorvLog::Error(std::string(ASSET_NAME) + ": the settings asset is not a settings record; using the defaults");
        return *cached;
    }
    *cached = std::move(*read);
    return *cached;
}

void CrossPromoSetting::UseForTests(std::unique_ptr<CrossPromoSetting> setting) { Cached() = std::move(setting); }

std::string CrossPromoSetting::WebStorePage() {
    std::optional<std::string> page = ZorvServiceAddress::Validate(Instance().webStoreDetailsUrl, ASSET_NAME);
    // An empty result tells OpenApp to skip the web fallback; GetStoreUrl is never handed an http
    // page.
    if (!page || !page->starts_with("https://")) return {};
    // The store page takes its query right after the path: no trailing "/".
    page->pop_back();
    return *page;
}

}  // namespace Zorv
