// The developer's settings file: folders relative to the file, and a bad file leaving nothing half set.
#include <gtest/gtest.h>

#include "EditorToolsFixture.h"
#include "editor/EditorSettings.h"

namespace editor_test {
namespace {

// Each test writes a small JSON file into the scratch folder, loads it into a fresh EditorSettings
// and compares the fields. A successful load and a refused one are both checked field by field,
// since a refusal must leave the object as it was before the call.
class EditorSettingsTest : public EditorTest {};

TEST_F(EditorSettingsTest, FoldersAreTakenFromTheSettingsFilesOwnFolder) {
    WriteFile(scratch.path() / "dev" / "editor.json",
              R"({"mapDataFolder": "levels", "mirrorFolder": "/srv/mirror", "cloudBase": "https://s.example.com/g",
                  "game": "Marrowby"})");
    EditorSettings settings;
    ASSERT_TRUE(settings.Load(scratch.path() / "dev" / "editor.json"));
    // The relative "levels" is joined to the file's folder, giving dev/levels, while the absolute
    // mirror path stays as written. The scripts folder is not in the JSON and so stays empty.
    EXPECT_EQ(settings.mapDataFolder, scratch.path() / "dev" / "levels");
    EXPECT_EQ(settings.mirrorFolder, std::filesystem::path("/srv/mirror"));
    EXPECT_TRUE(settings.scriptsFolder.empty());
    EXPECT_EQ(settings.cloudBase, "https://s.example.com/g");
    EXPECT_EQ(settings.game, "Marrowby");
}

TEST_F(EditorSettingsTest, ABadFileIsLoggedAndSetsNothing) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The last case has a good mapDataFolder ahead of the bad mirrorFolder: a loader that assigned
    // while reading would leave the first one set.
    for (const Case c : {Case{"not json", "mapDataFolder = x"}, Case{"not an object", "[1, 2]"},
                         Case{"wrong kind", R"({"mapDataFolder": "levels", "mirrorFolder": 5})"}}) {
        SCOPED_TRACE(c.name);
        WriteFile(scratch.path() / "editor.json", c.text);
        EditorSettings settings;
        // A value set beforehand shows that a failed load does not reset fields either.
        settings.cloudBase = "kept";
        log.Clear();
        EXPECT_FALSE(settings.Load(scratch.path() / "editor.json"));
        EXPECT_TRUE(settings.mapDataFolder.empty());
        EXPECT_EQ(settings.cloudBase, "kept");
        EXPECT_GE(log.Errors().size(), 1u);
    }
    EditorSettings settings;
    EXPECT_FALSE(settings.Load(scratch.path() / "missing.json"));
}

}  // namespace
}  // namespace editor_test
