// The addresses asset: the shipped one is empty (the game plays offline), and bad entries are left out with a line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZorvLib/Setting/ZorvNetworkSetting.h"
#include "engine/scene/Resources.h"
#include "foundation/TestScopes.h"

using Zorv::ZorvNetworkSetting;
namespace fs = std::filesystem;

namespace {

// The assets folder is process-wide, so the constructor remembers it and the destructor puts it
// back; otherwise later tests would read from a folder that is gone.
class NetworkSettingTest : public ::testing::Test {
protected:
    NetworkSettingTest() : previous_(engine::Resources::AssetsDir()) {}
    ~NetworkSettingTest() override {
        engine::Resources::SetAssetsDir(previous_);
        std::error_code ec;
        // dir_ stays empty in a test that does not call LoadFrom. The error_code overload reports
        // a failed removal instead of throwing out of a destructor.
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    ZorvNetworkSetting LoadFrom(const std::string& json) {
        std::string pattern = (fs::temp_directory_path() / "plinkory-netset-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        fs::create_directories(dir_ / "Settings");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before Load reads it.
        std::ofstream(dir_ / "Settings" / "ZorvNetworkSetting.json") << json;
        engine::Resources::SetAssetsDir(dir_);
        return ZorvNetworkSetting::Load();
    }

    foundation_test::LogRecorder log;

private:
    fs::path previous_;
    fs::path dir_;
};

TEST_F(NetworkSettingTest, TheShippedAssetConfiguresNothing) {
    engine::Resources::SetAssetsDir(PLINKORY_SOURCE_DIR "/assets");
    ZorvNetworkSetting setting = ZorvNetworkSetting::Load();
    EXPECT_TRUE(setting.timeServers.empty());
    EXPECT_TRUE(setting.geoIpUrl.empty());
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(NetworkSettingTest, KeepsWebAddressesAndLeavesTheRestOutWithALine) {
    ZorvNetworkSetting setting = LoadFrom(R"json({
        "timeServers": ["https://a.example", "", 42, "ftp://b.example", "https://", "http://c.example:8080"],
        "geoIpUrl": "javascript:alert(1)"
    })json");
    EXPECT_EQ(setting.timeServers, (std::vector<std::string>{"https://a.example", "http://c.example:8080"}));
    EXPECT_TRUE(setting.geoIpUrl.empty());
    // Four list entries and geoIpUrl are left out, five in all, yet four lines are expected: one
    // of them goes without an error.
    EXPECT_EQ(log.Errors().size(), 4u);

    log.Clear();
    // A bare string is not taken as a list of one, and its error does not stop geoIpUrl from being
    // read.
    setting = LoadFrom(R"({"timeServers": "https://a.example", "geoIpUrl": "https://geo.example/json"})");
    EXPECT_TRUE(setting.timeServers.empty());
    EXPECT_EQ(setting.geoIpUrl, "https://geo.example/json");
    EXPECT_EQ(log.Errors().size(), 1u);

    log.Clear();
    setting = LoadFrom("[1, 2]");
    EXPECT_TRUE(setting.timeServers.empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
