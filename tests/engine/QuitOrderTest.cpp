// What quitting does, in order: the components hear the quit, the settings store is saved and closed, and only
// then is anything torn down (the presentation layer with its fonts among the first).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Host.h"
#include "engine/text/FontLibrary.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

constexpr const char* QUIT_KEY = "Quit.lastWords";

class LastWords : public engine::Component {
protected:
    // Written during the quit itself, so the value can reach the disk only if the store is saved
    // after the components have heard the quit.
    void OnApplicationQuit() override { PlayerPrefs::SetInt(QUIT_KEY, 7); }
};

// Reads through a read-only connection of its own, so it sees what has been committed to the file,
// not what PlayerPrefs holds in memory. Empty when the file cannot be opened, which includes a
// missing file since this mode creates none, and when the key has no row.
std::optional<int> StoredInt(const std::string& dbPath, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

TEST(QuitOrderTest, TheStoreIsSavedAndClosedBeforeTheQuitHooksTearAnythingDown) {
    prefstest::TempDir dir;
    const std::string dbPath = dir.File(PlayerPrefs::FILE_NAME);
    bool hookRan = false;
    // Starts at the value the test rejects, so only a reading taken inside the hook can turn it
    // false.
    bool openDuringHook = true;
    std::optional<int> onDiskDuringHook;
    {
        engine::testing::HostOptions options;
        options.dataDir = dir.Path();
        // Leaving this block destroys the host, which runs the quit. The locals the hook captures
        // by reference are declared outside the block so that they are still alive then.
        engine::testing::Host host(options);
        engine::GameObject::Create("Speaker")->AddComponent<LastWords>();
        // Runs before the presentation layer's own quit hook (order 0) tears it down.
        engine::FrameHooks::AddQuit(
            [&] {
                hookRan = true;
                openDuringHook = PlayerPrefs::IsOpen();
                onDiskDuringHook = StoredInt(dbPath, QUIT_KEY);
            },
            -1);
        host.Step();
    }
    ASSERT_TRUE(hookRan);
    EXPECT_FALSE(openDuringHook);
    EXPECT_EQ(onDiskDuringHook, 7);
}

TEST(QuitOrderTest, QuittingAfterADamagedFontWasUsedClosesEveryFontOnce) {
    prefstest::TempDir assets;
    fs::create_directories(fs::path(assets.Path()) / "Fonts");
    std::ofstream(fs::path(assets.Path()) / "Fonts" / "Damaged.ttf", std::ios::binary) << std::string(2048, 'x');
    // The assets directory set through the host's options outlasts the host, so the old one is
    // kept here and put back at the end.
    const fs::path shippedAssets = engine::Resources::AssetsDir();
    {
        engine::testing::HostOptions options;
        options.assetsDir = assets.Path();
        engine::testing::Host host(options);
        engine::Presentation* presentation = engine::Presentation::Get();
        ASSERT_NE(presentation, nullptr);
        engine::FontLibrary& fonts = presentation->fonts();
        ASSERT_TRUE(fonts.Has("Damaged"));
        // 2048 bytes of 'x' are no font, yet asking for it by name must still give a non-null
        // result.
        EXPECT_NE(fonts.Get("Damaged", 30), nullptr);
        EXPECT_NE(fonts.Get(engine::FontLibrary::kDefaultFont, 30), nullptr);
        host.Step();
    }  // the quit: a handle closed twice aborts here
    engine::Resources::SetAssetsDir(shippedAssets);
}

}  // namespace
