// The library settings: the store flavour and the Underground flag from the packaged asset, and the run-time
// queries that only hold on Android.
#include <gtest/gtest.h>

#include <fstream>

#include "DeviceTestSupport.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/scene/Resources.h"

namespace {

using device_test::LogRecorder;
using device_test::ScopedDevice;
using device_test::ScopedLibSetting;
using device_test::TempFolder;
using platform::RuntimePlatform;
using Zorv::ZorvLibSetting;

class ZorvLibSettingTest : public ::testing::Test {
protected:
    ZorvLibSettingTest() : previousAssets_(engine::Resources::AssetsDir()) {
        engine::Resources::SetAssetsDir(assets.path());
    }
    ~ZorvLibSettingTest() override { engine::Resources::SetAssetsDir(previousAssets_); }

    /// Writes the asset (none when `text` is null) and forgets the loaded one.
    void Ship(const char* text) {
        std::filesystem::create_directories(assets.path() / "Settings");
        const auto file = assets.path() / "Settings" / "ZorvLibSetting.json";
        std::filesystem::remove(file);
        if (text != nullptr) std::ofstream(file) << text;
        ZorvLibSetting::Reload();
    }

    ScopedLibSetting restore;
    ScopedDevice device;
    TempFolder assets;

private:
    std::filesystem::path previousAssets_;
};

struct AssetCase {
    const char* asset;  // null: no asset
    bool amazon;
    bool undergroundFlag;
    bool testerBuild;
    bool logsError;
};

TEST_F(ZorvLibSettingTest, QueriesFollowTheAssetAndTheRunningPlatform) {
    const AssetCase cases[] = {
        {nullptr, false, false, false, false},
        {R"({"androidPlatform":"GOOGLE","isAmazonUnderground":false})", false, false, false, false},
        {R"({"androidPlatform":"AMAZON","isAmazonUnderground":true})", true, true, false, false},
        {R"({"androidPlatform":"AMAZON"})", true, false, false, false},
        {R"({"androidPlatform":"GOOGLE","isAmazonUnderground":true})", false, true, false, false},
        {R"({"androidPlatform":1,"isAmazonUnderground":true,"testerBuild":true})", true, true, true, false},
        {R"({"androidPlatform":0})", false, false, false, false},
        {R"({"androidPlatform":"amazon"})", false, false, false, true},
        {R"({"androidPlatform":7,"isAmazonUnderground":true})", false, true, false, true},
        {R"({"androidPlatform":"AMAZON","isAmazonUnderground":"yes"})", true, false, false, true},
        {R"([1, 2])", false, false, false, true},
        {R"({"androidPlatform": "AMAZ)", false, false, false, true},
    };
    const RuntimePlatform platforms[] = {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
                                         RuntimePlatform::LinuxPlayer};
    for (const AssetCase& c : cases) {
        LogRecorder log;
        Ship(c.asset);
        const std::string label = c.asset != nullptr ? c.asset : "(no asset)";
        EXPECT_EQ(ZorvLibSetting::Instance().isAmazonUnderground, c.undergroundFlag) << label;
        EXPECT_EQ(ZorvLibSetting::IsTesterBuild(), c.testerBuild) << label;
        EXPECT_EQ(!log.Texts(engine::LogLevel::Error).empty(), c.logsError) << label;
        for (RuntimePlatform running : platforms) {
            device->platform = running;
            const bool android = running == RuntimePlatform::Android;
            const std::string where = label + " on " + platform::Device::PlatformName(running);
            EXPECT_EQ(ZorvLibSetting::IsAmazon(), c.amazon) << where;
            EXPECT_EQ(ZorvLibSetting::IsAmazonUnderground(), c.amazon && c.undergroundFlag) << where;
            EXPECT_EQ(ZorvLibSetting::IsAmazonRuntime(), android && c.amazon) << where;
            EXPECT_EQ(ZorvLibSetting::IsAmazonUndergroundRuntime(), android && c.amazon && c.undergroundFlag) << where;
        }
    }
}

TEST_F(ZorvLibSettingTest, IsReadOnceAndKeptUntilReloaded) {
    Ship(R"({"androidPlatform":"AMAZON"})");
    ASSERT_TRUE(ZorvLibSetting::IsAmazon());
    std::ofstream(assets.path() / "Settings" / "ZorvLibSetting.json") << R"({"androidPlatform":"GOOGLE"})";
    EXPECT_TRUE(ZorvLibSetting::IsAmazon());
    ZorvLibSetting::Reload();
    EXPECT_FALSE(ZorvLibSetting::IsAmazon());
}

TEST_F(ZorvLibSettingTest, BuildToolSettersChangeOnlyTheMemoryCopy) {
    Ship(R"({"androidPlatform":"GOOGLE"})");
    ZorvLibSetting::setAndroidPlatform(ZorvLibSetting::AndroidPlatform::AMAZON);
    ZorvLibSetting::setAmazonUnderground(true);
    EXPECT_EQ(ZorvLibSetting::getAndroidPlatform(), ZorvLibSetting::AndroidPlatform::AMAZON);
    EXPECT_TRUE(ZorvLibSetting::IsAmazonUnderground());
    EXPECT_EQ(ZorvLibSetting::Instance().ToString(),
              "[ZorvLibSetting: androidPlatform=AMAZON, isAmazonUnderground=True, testerBuild=False]");
    ZorvLibSetting::Reload();
    EXPECT_FALSE(ZorvLibSetting::IsAmazon());
}

TEST(ZorvLibSettingShipped, IsAGoogleStoreBuildWithoutTesterTools) {
    ScopedLibSetting restore;
    EXPECT_EQ(ZorvLibSetting::getAndroidPlatform(), ZorvLibSetting::AndroidPlatform::GOOGLE);
    EXPECT_FALSE(ZorvLibSetting::Instance().isAmazonUnderground);
    EXPECT_FALSE(ZorvLibSetting::IsTesterBuild());
}

}  // namespace
