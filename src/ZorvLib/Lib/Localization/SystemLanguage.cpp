/*
 * Answers the device language's name from a replaceable source, or from the platform when none is
 * set. Exceptions and empty answers both end as "Unknown", so callers need no error handling.
 */
#include "ZorvLib/Lib/Localization/SystemLanguage.h"

#include <exception>
#include <mutex>

#include "ZorvLib/Core/ZorvLog.h"
#include "platform/device/Device.h"

namespace {

struct Source {
    std::mutex mutex;
    std::function<std::string()> fn;
};

// Built on first use, so it is ready even when called during static initialisation.
Source& CurrentSource() {
    static Source source;
    return source;
}

}  // namespace

void SystemLanguage::SetSource(std::function<std::string()> source) {
    std::lock_guard lock(CurrentSource().mutex);
    CurrentSource().fn = std::move(source);
}

std::string SystemLanguage::Name() {
    // The function is copied under the lock and called after its release, so a slow source blocks
    // nobody and one that calls SetSource itself does not deadlock.
    std::function<std::string()> fn;
    {
        std::lock_guard lock(CurrentSource().mutex);
        fn = CurrentSource().fn;
    }
    try {
        std::string name = fn ? fn() : platform::Device::Current().SystemLanguageName();
        return name.empty() ? "Unknown" : name;
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("SystemLanguage: the language source failed: ") + e.what());
    } catch (...) {
        ZorvLog::Error("SystemLanguage: the language source failed");
    }
    return "Unknown";
}
