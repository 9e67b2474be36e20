#pragma once
// The library's build settings: which Android store the build is made for (Google's or Amazon's), whether the
// Amazon build is an Underground build, and whether it is a tester build. Read once from the packaged settings
// asset "ZorvLibSetting" (assets/Settings/ZorvLibSetting.json) on first use and kept for the process:
//
//   { "androidPlatform": "GOOGLE" | "AMAZON" (or 0 | 1), "isAmazonUnderground": false, "testerBuild": false }
//
// A missing or unreadable asset gives the defaults (Google, not Underground, not a tester build); a member of the
// wrong kind is logged and keeps its default. The run-time queries answer false off Android whatever the asset
// says.
#include <cstdint>
#include <memory>
#include <string>

namespace Zorv {

class ZorvLibSetting {
public:
    enum class AndroidPlatform : int32_t { GOOGLE = 0, AMAZON = 1 };

    /// The resource that is loaded.
    static constexpr const char* settingAssetName = "ZorvLibSetting";
    /// Where the build tools keep the asset and its extension (nothing at run time reads them).
    static constexpr const char* settingPath = "ZorvLib/Setting/Resources";
    static constexpr const char* settingAssetExtension = ".asset";
    /// The build tools' warning; nothing at run time shows it.
    static constexpr const char* validationWarning =
        "ZorvLibSetting: Please set all data in Windows-> Dravik API -> Setting";

    AndroidPlatform androidPlatform = AndroidPlatform::GOOGLE;
    bool isAmazonUnderground = false;
    /// Developer tools that must never run in a store build (the shell runner) check this.
    bool testerBuild = false;

    /// The loaded asset (loaded on first use, defaults when there is none).
    static ZorvLibSetting& Instance();

    /// The build is made for Amazon's store.
    static bool IsAmazon();
    /// IsAmazon and the Underground flag.
    static bool IsAmazonUnderground();
    /// IsAmazon, but only when the game runs on Android.
    static bool IsAmazonRuntime();
    /// IsAmazonRuntime and the Underground flag.
    static bool IsAmazonUndergroundRuntime();
    static bool IsTesterBuild();

    static AndroidPlatform getAndroidPlatform();
    /// Build tools (and tests): changes the flavour in memory and tells SetAndroidPlatform; nothing when the same.
    static void setAndroidPlatform(AndroidPlatform androidPlatform);
    /// Build tools (and tests): changes the Underground flag in memory and tells SetAndroidPlatform.
    static void setAmazonUnderground(bool enabled);
    /// Build tools (and tests): changes the tester-build flag in memory.
    static void setTesterBuild(bool enabled);
    /// Does nothing at run time.
    static void DirtyEditor() {}

    /// Forgets the loaded asset: the next query reads it again (tests, after they changed flags or assets).
    static void Reload();

    /// "[ZorvLibSetting: androidPlatform=GOOGLE, isAmazonUnderground=False, testerBuild=False]".
    std::string ToString() const;

private:
    static std::unique_ptr<ZorvLibSetting>& Slot();
    static ZorvLibSetting Load();
};

}  // namespace Zorv
