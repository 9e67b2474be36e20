#pragma once
// Scopes the device tests share: a log recorder, a scripted device installed as the current one, the library
// settings back to the shipped asset afterwards, a temporary folder, environment variables.
#include "support/LogRecorder.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/TestDevice.h"

namespace device_test {

using LogRecorder = testsupport::LogRecorder;

/// Installs a TestDevice as the current device; the desktop device comes back at the end of the scope.
class ScopedDevice {
public:
    ScopedDevice() : device_(std::make_shared<platform::TestDevice>()) { platform::Device::SetCurrent(device_); }
    ~ScopedDevice() { platform::Device::SetCurrent(nullptr); }
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;

    platform::TestDevice* operator->() const { return device_.get(); }
    platform::TestDevice& operator*() const { return *device_; }

private:
    std::shared_ptr<platform::TestDevice> device_;
};

/// The library settings are read again from the shipped asset after the scope (tests change them in memory).
class ScopedLibSetting {
public:
    ScopedLibSetting() { Zorv::ZorvLibSetting::Reload(); }
    ~ScopedLibSetting() { Zorv::ZorvLibSetting::Reload(); }
    ScopedLibSetting(const ScopedLibSetting&) = delete;
    ScopedLibSetting& operator=(const ScopedLibSetting&) = delete;
};

/// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plinkory-device-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Sets (or, with none, unsets) one environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) setenv(name_.c_str(), value->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace device_test
