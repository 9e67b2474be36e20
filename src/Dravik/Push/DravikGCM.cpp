/*
 * Calls the configured Java class's static register and unregister methods through the device
 * layer and turns their results into an id or a success flag. A missing class name ends either
 * call before Java is reached.
 */
#include "Dravik/Push/DravikGCM.h"

#include "DravikAPI/Setting/DravikAPISetting.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "platform/device/Device.h"

namespace Zorv::Dravik {

namespace {

constexpr size_t SHOWN_ID_CHARS = 8;

bool OnAndroid() { return platform::Device::Current().Platform() == platform::RuntimePlatform::Android; }

}  // namespace

std::string DravikGCM::CLASS_NAME() { return DravikAPISetting::Instance().pushWrapperClass; }

std::optional<std::string> DravikGCM::Register(const OnRegisterCallback& onRegister,
                                               const std::vector<std::string>& senderIds) {
    std::string joined;
    // Ids 12 and 34 become 12,34; an empty list gives an empty text, which is still passed on.
    for (const std::string& id : senderIds) joined += (joined.empty() ? "" : ",") + id;
    const std::string className = CLASS_NAME();
    if (className.empty()) {
        ZorvLog::Warn("DravikGCM: no push wrapper is configured; not registered");
        return std::nullopt;
    }
    std::optional<std::string> registrationId =
        platform::Device::Current().CallJavaStaticString(className, "register", {platform::JavaArg::Text(joined)});
    if (!registrationId) {
        ZorvLog::Error("DravikGCM: the push wrapper's register failed");
        return std::nullopt;
    }
    ZorvLog::Info("regId = " + registrationId->substr(0, SHOWN_ID_CHARS) + "...");
    // Runs before Register returns and only on success, so a caller that needs to hear of a
    // failure must look at the result.
    if (onRegister) onRegister(*registrationId);
    return registrationId;
}

bool DravikGCM::Unregister() {
    // Comes first so that other platforms succeed even with no class configured; on Android a
    // missing class is a failure.
    if (!OnAndroid()) return true;
    const std::string className = CLASS_NAME();
    if (className.empty() || !platform::Device::Current().CallJavaStaticString(className, "unregister", {})) {
        ZorvLog::Error("DravikGCM: the push wrapper's unregister failed");
        return false;
    }
    return true;
}

}  // namespace Zorv::Dravik
