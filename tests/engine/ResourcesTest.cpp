/*
 * Checks how resource names turn into files, using a real folder tree. Before each test the
 * fixture fills a new temporary folder and makes it the assets folder; afterwards it restores the
 * former one and deletes the tree. The assets folder and the list of known extensions are shared
 * by the whole process, so what one test changes there can reach the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Recorder.h"
#include "engine/scene/Resources.h"

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plinkory-res-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X characters in place, so it needs the
        // string's writable buffer, and `pattern` holds the real name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        previous = Resources::AssetsDir();
        Resources::SetAssetsDir(dir);
        Write("MapData/config_level_config.csv", "level,shots\n1,20\n");
        Write("Players/Leo.txt", "leo");
        Write("Players/Leo.json", "{}");
        Write("Settings/Game.json", R"({"baseUrl": "", "timeout": 10})");
        Write("Settings/Broken.json", R"({"baseUrl": )");
        Write("Sprites/Bubble.svg", "<svg/>");
        // An extension no layer registers: other tests of this process may already have registered .svg and .png.
        Write("Sprites/Odd.plinkorytest", "x");
    }
    void TearDown() override {
        Resources::SetAssetsDir(previous);
        // With an error code, remove_all reports a failed deletion without throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    fs::path dir;
    fs::path previous;
};

TEST_F(ResourcesTest, NamesResolveByTryingTheKnownExtensionsInOrder) {
    EXPECT_EQ(Resources::LoadText("MapData/config_level_config"), "level,shots\n1,20\n");
    EXPECT_EQ(Resources::LoadText("Players/Leo"), "leo") << ".txt comes before .json";
    EXPECT_TRUE(Resources::Exists("Players/Leo"));
    // The caller's own list is tried in order: there is no Bubble.png, so the .svg is found.
    EXPECT_EQ(Resources::ResolvePath("Sprites/Bubble", {".png", ".svg"}), dir / "Sprites/Bubble.svg");
    EXPECT_FALSE(Resources::Exists("Sprites/Odd"));
    Resources::AddKnownExtensions({".plinkorytest"});
    EXPECT_TRUE(Resources::Exists("Sprites/Odd"));
}

TEST_F(ResourcesTest, AMissingResourceYieldsNoneAndOneLine) {
    enginetest::LogCapture warnings;
    EXPECT_FALSE(Resources::LoadText("Players/Nobody").has_value());
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(warnings.Contains("'Players/Nobody' not found"));
    EXPECT_FALSE(Resources::Exists("Players/Nobody"));
}

TEST_F(ResourcesTest, SettingsAssetsParseOrYieldNone) {
    auto game = Resources::LoadSettings("Game");
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ((*game)["timeout"], 10);
    // Capturing starts after the good file has loaded, so it covers only the failing loads.
    enginetest::LogCapture errors(engine::LogLevel::Error);
    EXPECT_FALSE(Resources::LoadSettings("Broken").has_value());
    EXPECT_TRUE(errors.Contains("'Broken' is not valid JSON"));
    EXPECT_FALSE(Resources::LoadSettings("Missing").has_value());
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheAssetsFolderAreRefused) {
    // A real file just outside the assets folder: without the refusal, "../outside" would find it
    // and the test would notice.
    Write("../outside.txt", "secret");
    for (const char* name : {"../outside", "Players/../../outside", "/etc/passwd", "Players\\Leo", "C:/x", "", "~/x"}) {
        SCOPED_TRACE(name);
        enginetest::LogCapture errors(engine::LogLevel::Error);
        EXPECT_FALSE(Resources::IsSafeName(name));
        EXPECT_FALSE(Resources::LoadText(name).has_value());
        EXPECT_FALSE(Resources::ResolvePath(name, {".txt"}).has_value());
        // The three calls above log one error between them for each name.
        EXPECT_EQ(errors.lines.size(), 1u);
    }
    // This file lies beside `dir`, not in it, so the teardown would leave it behind.
    fs::remove(dir.parent_path() / "outside.txt");
    EXPECT_TRUE(Resources::IsSafeName("MapData/config_level_config"));
}
