// The scenes that write the settings store: the test switch that opens every level, the store flood, the JSON
// record under "ttt"; and the refusal to touch a player's own save.
#include <gtest/gtest.h>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "TestScenesFixture.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "tester/TestScenes/JsonTest.h"
#include "tester/TestScenes/TestButton.h"
#include "tester/TestScenes/TestPlayerPrefs.h"

namespace scenes_test {
namespace {

// Each test that writes through the scenes first settles whose data folder it is.
// ClaimFolderIfFresh on an empty folder makes it the test scenes' own, so wiping is allowed; after
// PlayersSave the same call leaves it the player's, and the scenes must refuse.
class StoreScenesTest : public TestScenesTest {
protected:
    /// The centre of the switch at (10, 10, W / 8, H / 16), and of the flood's buttons along the top.
    static constexpr float SWITCH_X = 10.0f + 540.0f * 0.125f / 2.0f;
    // 10 + 60 / 2 = 40; SWITCH_X comes to 10 + 67.5 / 2 = 43.75, which Tap cuts to pixel 43.
    static constexpr float SWITCH_Y = 10.0f + 960.0f * 0.0625f / 2.0f;
    // 10 + 68.57 / 2 is about 44.3, so the taps land on pixel row 44.
    static constexpr float TOP_ROW_Y = 10.0f + 960.0f / 14.0f / 2.0f;
    // Half a button's width, 33.75, to be added to a left edge: the edges 10, 200 and 400 give
    // 43.75, 233.75 and 433.75.
    static constexpr float HALF_WIDE = 540.0f * 0.125f / 2.0f;

    /// A player's game in this data folder: progress made without the test scenes.
    static void PlayersSave() {
        // Level 57 and "FR" are the values the refusal test looks for again, unchanged, after the
        // scenes have tried to write.
        LevelPlayerPrefs::SetMaxUnlockedLevel(57);
        engine::PlayerPrefs::SetString("LanguageCode", "FR");
    }
};

TEST_F(StoreScenesTest, TheSwitchPressedTwiceComesBackAndEveryLevelIsOpen) {
    tester::TestScenes::ClaimFolderIfFresh();
    Open("TestButton");
    auto* button = engine::FindObjectOfType<tester::TestButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label(), "REAL");
    EXPECT_FALSE(AppConfig::TEST);

    Tap(SWITCH_X, SWITCH_Y);
    EXPECT_EQ(button->Label(), "TEST");
    EXPECT_TRUE(AppConfig::TEST);
    // The default is the opposite of the expected value, here and after the second press, so a
    // missing key cannot pass for a stored one.
    EXPECT_TRUE(Zorv::ZorvPlayerPrefs::GetBool(tester::TestButton::PP_KEY, false));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 20000);
    // Samples both ends and some of the middle instead of reading all 20001 keys.
    for (int level : {0, 1, 4000, 19999, 20000}) {
        EXPECT_TRUE(engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::GetScoreKey(level))) << level;
    }

    // A score won meanwhile stays: only levels without one get their 0.
    LevelPlayerPrefs::SetScore(3, 2500);
    host.Step(70);  // the button's tap guard
    Tap(SWITCH_X, SWITCH_Y);
    EXPECT_EQ(button->Label(), "REAL");
    EXPECT_FALSE(AppConfig::TEST);
    EXPECT_FALSE(Zorv::ZorvPlayerPrefs::GetBool(tester::TestButton::PP_KEY, true));
    // Switching back changes the mode alone: the levels stay open and the score won in between is
    // kept.
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 20000);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(3), 2500);
}

TEST_F(StoreScenesTest, TheStoredSwitchIsReadAtStartAndTheSceneStaysAcrossScenes) {
    tester::TestScenes::ClaimFolderIfFresh();
    // Stored before the scene opens, because the button takes its state from the store when it
    // starts.
    Zorv::ZorvPlayerPrefs::SetBool(tester::TestButton::PP_KEY, true);
    Open("TestButton");
    auto* button = engine::FindObjectOfType<tester::TestButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label(), "TEST");
    EXPECT_TRUE(AppConfig::TEST);
    // Loading another scene normally destroys the old one's objects, so finding the button
    // afterwards shows that it is carried across.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::HOME));
    host.Step(2);
    EXPECT_NE(engine::FindObjectOfType<tester::TestButton>(), nullptr);
}

TEST_F(StoreScenesTest, TheFloodWipesTheStoreAndWritesAThousandKeys) {
    struct Case {
        const char* button;
        float x;
    };
    tester::TestScenes::ClaimFolderIfFresh();
    Open("TestPlayerPrefs");
    // The same checks run for both kinds of store; the button's name decides which one is read
    // below.
    for (const Case c : {Case{"Obscured", 10.0f + HALF_WIDE}, Case{"Plain", 200.0f + HALF_WIDE}}) {
        SCOPED_TRACE(c.button);
        // A plain key from before the press, whose absence afterwards proves the wipe.
        engine::PlayerPrefs::SetString("left over", "x");
        // Cleared in each pass, so the counts of 1 below refer to this press alone.
        log.Clear();
        Tap(c.x, TOP_ROW_Y);
        const bool obscured = std::string(c.button) == "Obscured";
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("left over"));
        for (int i : {0, 500, 999}) {
            const std::string key = "sco" + std::to_string(i);
            // The default -1 lies outside the range 1 to 99, so a key that was not written fails
            // the check.
            const int value = obscured ? engine::ObscuredPrefs::GetInt(key, -1) : engine::PlayerPrefs::GetInt(key, -1);
            EXPECT_GE(value, 1) << key;
            EXPECT_LE(value, 99) << key;
        }
        // The other kind of store must not have the key. In the second pass this also shows that
        // the first pass's obscured keys were wiped.
        EXPECT_FALSE(obscured ? engine::PlayerPrefs::HasKey("sco0") : engine::ObscuredPrefs::HasKey("sco0"));
        EXPECT_EQ(log.Count(engine::LogLevel::Info, obscured ? "True : " : "False : "), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, obscured ? "True : " : "False : "), 1);
        // The folder stays the test scenes' own after the wipe.
        EXPECT_TRUE(tester::TestScenes::MayWipeStore("test"));
    }
    Tap(400.0f + HALF_WIDE, TOP_ROW_Y);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("sco0"));
    // The first and last of the thousand levels stand for the whole range.
    for (int level : {0, 999}) EXPECT_TRUE(engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::GetScoreKey(level)));
    EXPECT_LE(LevelPlayerPrefs::GetScore(999), 99);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, " Level: "), 1);
}

TEST_F(StoreScenesTest, APlayersSaveIsNeverWipedOrFlooded) {
    // The save has to come before the claim: it makes the folder no longer fresh, so the claim
    // does not take it over. In the other order the folder would belong to the test scenes and the
    // wipe would go ahead.
    PlayersSave();
    tester::TestScenes::ClaimFolderIfFresh();
    Open("TestPlayerPrefs");
    auto* flood = engine::FindObjectOfType<tester::TestPlayerPrefs>();
    ASSERT_NE(flood, nullptr);
    // Called directly rather than through taps, so that the refusal can be read from the return
    // value.
    EXPECT_FALSE(flood->StoreTest(true));
    EXPECT_FALSE(flood->LevelTest());
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 57);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LanguageCode"), "FR");
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("sco0"));
    // One warning for each refused call, StoreTest and LevelTest.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "TestPlayerPrefs: refused: the data folder"), 2);

    Open("TestButton");
    auto* button = engine::FindObjectOfType<tester::TestButton>();
    ASSERT_NE(button, nullptr);
    // A refused press must leave no half-done work: the label, the highest level, the score keys
    // and the stored switch are each checked below.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(button->Label(), "REAL");
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 57);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::GetScoreKey(100)));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(tester::TestButton::PP_KEY));
}

TEST_F(StoreScenesTest, TheRecordUnderTttIsReadBackWholeAndABrokenOneGivesTheDefault) {
    Open("JsonTest");
    auto* json = engine::FindObjectOfType<tester::JsonTest>();
    ASSERT_NE(json, nullptr);
    // The scene reads once as it starts, before anything has been saved.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "read= "), 1);
    json->Save();
    EXPECT_EQ(log.Count(engine::LogLevel::Info,
                        "Old= [MyObj3: val3=val3, obj1=[MyObj1: val1=val1], obj2=[MyObj2: val2=val2]] -> oldJson = "
                        "{\"val3\":\"val3\",\"obj1\":{\"val1\":\"val1\"},\"obj2\":{\"val2\":\"val2\"}}"),
              1);

    struct Case {
        const char* name;
        std::string stored;
        std::string read;
    };
    // The stored x, y and z differ from the defaults val3, val1 and val2, so the first line can
    // come only from the store. The second case is cut off after the first key and must give the
    // complete default object, not a partly filled one.
    const Case cases[] = {
        {"own record", R"({"val3":"x","obj1":{"val1":"y"},"obj2":{"val2":"z"}})",
         "Read val = [MyObj3: val3=x, obj1=[MyObj1: val1=y], obj2=[MyObj2: val2=z]]"},
        {"broken text", "{\"val3\":", "Read val = [MyObj3: val3=val3, obj1=[MyObj1: val1=val1], obj2=[MyObj2: val2=val2]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is written before the scene is opened again, since the reading under test
        // happens at its start. Clearing the log leaves this case's line as the one counted.
        engine::PlayerPrefs::SetString(tester::JsonTest::PP_KEY, c.stored);
        log.Clear();
        Open("JsonTest");
        EXPECT_EQ(log.Count(engine::LogLevel::Info, c.read), 1);
    }
}

}  // namespace
}  // namespace scenes_test
