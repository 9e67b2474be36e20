/*
 * Request methods count the call and park the caller's callback in a queue for that kind of
 * request; the matching Answer method later empties the queue and runs the callbacks in the order
 * they were asked. Java calls are answered on the spot from a table the test fills.
 */
#include "platform/device/TestDevice.h"

#include <utility>

namespace platform {

bool TestDevice::RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer) {
    ++advertisingIdRequests;
    // A refused request is still counted, but its callback is dropped uncalled: the false result
    // is all the caller hears.
    if (!acceptsAdvertisingIdRequests) return false;
    pendingAdvertisingId_.push_back(std::move(onAnswer));
    return true;
}

void TestDevice::RequestTrackingConsent(std::function<void()> onComplete) {
    ++trackingConsentRequests;
    pendingConsent_.push_back(std::move(onComplete));
}

std::optional<std::string> TestDevice::CallJavaStaticString(const std::string& className, const std::string& method,
                                                            const std::vector<JavaArg>& args) {
    javaCalls.push_back(JavaCall{className, method, args});
    // The arguments are recorded but play no part in the lookup.
    auto it = javaAnswers.find(className + "." + method);
    if (it == javaAnswers.end()) return std::nullopt;
    return it->second;
}

void TestDevice::RequestStoragePermission(std::function<void(bool granted)> onAnswer) {
    ++storagePermissionRequests;
    if (!canRequestStoragePermission) {
        // With no prompt to wait for, the callback runs before this call returns.
        if (onAnswer) onAnswer(hasStoragePermission);
        return;
    }
    pendingStorage_.push_back(std::move(onAnswer));
}

int TestDevice::AnswerAdvertisingId(const std::string& advertisingId, bool trackingEnabled,
                                    const std::string& errorMsg) {
    // Taken out first: an answer handler may ask again.
    auto waiting = std::exchange(pendingAdvertisingId_, {});
    for (auto& answer : waiting) {
        if (answer) answer(advertisingId, trackingEnabled, errorMsg);
    }
    return static_cast<int>(waiting.size());
}

int TestDevice::AnswerTrackingConsent(TrackingStatus status) {
    // Set before the completions run: they take no argument, so they must read the outcome from
    // GetTrackingStatus.
    trackingStatus = status;
    auto waiting = std::exchange(pendingConsent_, {});
    for (auto& complete : waiting) {
        if (complete) complete();
    }
    return static_cast<int>(waiting.size());
}

int TestDevice::AnswerStoragePermission(bool granted) {
    hasStoragePermission = granted;
    auto waiting = std::exchange(pendingStorage_, {});
    for (auto& answer : waiting) {
        if (answer) answer(granted);
    }
    return static_cast<int>(waiting.size());
}

}  // namespace platform
