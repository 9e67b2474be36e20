/*
 * Answers the build-flavour queries from one settings object shared by the whole process. Queries
 * and setters reach it through Instance, which fills the slot from Load on first use. Load starts
 * from the defaults and overwrites only the members the asset gives in a usable form. Setters
 * change that object in memory alone, so Reload discards their changes along with the loaded
 * values.
 */
#include "ZorvLib/Setting/ZorvLibSetting.h"

#include "Scripts/TesterTool/SetAndroidPlatform.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/scene/Resources.h"
#include "platform/device/Device.h"

namespace Zorv {
namespace {

const char* Name(ZorvLibSetting::AndroidPlatform platform) {
    return platform == ZorvLibSetting::AndroidPlatform::AMAZON ? "AMAZON" : "GOOGLE";
}

// Writes `out` only on a match, so a false answer leaves the caller's value as it was. Text is
// compared exactly and numbers must be integers: "AMAZON" and 1 are taken, while "amazon", 2 and
// 1.0 are refused.
bool ReadPlatform(const nlohmann::json& value, ZorvLibSetting::AndroidPlatform& out) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "GOOGLE") out = ZorvLibSetting::AndroidPlatform::GOOGLE;
        else if (text == "AMAZON") out = ZorvLibSetting::AndroidPlatform::AMAZON;
        else return false;
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number == 0) out = ZorvLibSetting::AndroidPlatform::GOOGLE;
        else if (number == 1) out = ZorvLibSetting::AndroidPlatform::AMAZON;
        else return false;
        return true;
    }
    return false;
}

// `out` arrives holding the default, which is why the error line can print it as the value in use.
// An absent key is silent; a present 1 or "true" is not a boolean and is logged.
void ReadBool(const nlohmann::json& asset, const char* key, bool& out) {
    auto it = asset.find(key);
    if (it == asset.end()) return;
    if (it->is_boolean()) {
        out = it->get<bool>();
    } else {
        ZorvLog::Error(std::string("ZorvLibSetting: '") + key + "' is not true or false; using " +
                       (out ? "true" : "false"));
    }
}

}  // namespace

std::unique_ptr<ZorvLibSetting>& ZorvLibSetting::Slot() {
    static std::unique_ptr<ZorvLibSetting> instance;
    return instance;
}

ZorvLibSetting ZorvLibSetting::Load() {
    ZorvLibSetting setting;
    std::optional<nlohmann::json> asset = engine::Resources::LoadSettings(settingAssetName);
    if (!asset) return setting;
    if (!asset->is_object()) {
        ZorvLog::Error("ZorvLibSetting: the settings asset is not an object; using the defaults");
        return setting;
    }
    // The end test must come before ReadPlatform, which dereferences the iterator. An absent key
    // therefore keeps the default without an error line.
    if (auto it = asset->find("androidPlatform"); it != asset->end() && !ReadPlatform(*it, setting.androidPlatform)) {
        ZorvLog::Error("ZorvLibSetting: 'androidPlatform' is not GOOGLE or AMAZON; using GOOGLE");
        setting.androidPlatform = AndroidPlatform::GOOGLE;
    }
    ReadBool(*asset, "isAmazonUnderground", setting.isAmazonUnderground);
    ReadBool(*asset, "testerBuild", setting.testerBuild);
    return setting;
}

// The reference is good only until Reload destroys the object, so fetch it again rather than keep
// it.
ZorvLibSetting& ZorvLibSetting::Instance() {
    std::unique_ptr<ZorvLibSetting>& slot = Slot();
    if (!slot) slot = std::make_unique<ZorvLibSetting>(Load());
    return *slot;
}

bool ZorvLibSetting::IsAmazon() { return Instance().androidPlatform == AndroidPlatform::AMAZON; }

// The flag alone counts for nothing: a GOOGLE setting with isAmazonUnderground true still answers
// false.
bool ZorvLibSetting::IsAmazonUnderground() { return IsAmazon() && Instance().isAmazonUnderground; }

bool ZorvLibSetting::IsAmazonRuntime() {
    if (platform::Device::Current().Platform() != platform::RuntimePlatform::Android) return false;
    return IsAmazon();
}

bool ZorvLibSetting::IsAmazonUndergroundRuntime() { return IsAmazonRuntime() && Instance().isAmazonUnderground; }

bool ZorvLibSetting::IsTesterBuild() { return Instance().testerBuild; }

ZorvLibSetting::AndroidPlatform ZorvLibSetting::getAndroidPlatform() { return Instance().androidPlatform; }

void ZorvLibSetting::setAndroidPlatform(AndroidPlatform androidPlatform) {
    ZorvLibSetting& setting = Instance();
    // Setting the same value again must not reach SetFromDravik. On a real change the field is
    // stored first, so a query made during that call already sees the new value.
    if (setting.androidPlatform == androidPlatform) return;
    setting.androidPlatform = androidPlatform;
    SetAndroidPlatform::SetFromDravik();
}

void ZorvLibSetting::setAmazonUnderground(bool enabled) {
    ZorvLibSetting& setting = Instance();
    if (setting.isAmazonUnderground == enabled) return;
    setting.isAmazonUnderground = enabled;
    SetAndroidPlatform::SetFromDravik();
}

void ZorvLibSetting::setTesterBuild(bool enabled) { Instance().testerBuild = enabled; }

// Only empties the slot; the asset is read again at the next Instance call, not here.
void ZorvLibSetting::Reload() { Slot().reset(); }

std::string ZorvLibSetting::ToString() const {
    return std::string("[ZorvLibSetting: androidPlatform=") + Name(androidPlatform) +
           ", isAmazonUnderground=" + (isAmazonUnderground ? "True" : "False") +
           ", testerBuild=" + (testerBuild ? "True" : "False") + "]";
}

}  // namespace Zorv
