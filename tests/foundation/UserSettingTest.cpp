// The player's settings record: defaults, the stored JSON, the text form, unreadable texts, and when it is written.
#include <gtest/gtest.h>

#include <string>

#include "HostedTest.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"

using engine::LogLevel;
using engine::PlayerPrefs;
using Zorv::ZorvSetting;

namespace {

// Compared as a whole string, so the order of the keys counts as well. It is not the order of the
// text form: bonusLevelNotificationOn comes sixth here and ninth there.
constexpr const char* DEFAULT_JSON =
    R"({"animationOn":true,"musicOn":true,"soundOn":true,"notificationOn":true,"lifeNotificationOn":true,)"
    R"("bonusLevelNotificationOn":true,"animalOn":true,"recordingOn":false,"rewardedPreRoll":true,"rewardedVideo":true})";
// The missing space before rewardedVideo is part of the expected form.
constexpr const char* DEFAULT_TEXT =
    "[UserSetting: animationOn=True, musicOn=True, soundOn=True, notificationOn=True, lifeNotificationOn=True, "
    "animalOn=True, recordingOn=False, rewardedPreRoll=True, bonusLevelNotificationOn=True,rewardedVideo=True]";

class UserSettingTest : public foundation_test::HostedTest {
protected:
    /// The singleton, initialised after `stored` (when given) was put under "ZorvSetting".
    ZorvSetting* Start(const char* stored = nullptr) {
        // The text has to be in the store first, because Initialize is what reads it. Calling
        // Start again on the same singleton reads the new text, which the table test relies on.
        if (stored != nullptr) PlayerPrefs::SetString(ZorvSetting::PP_KEY, stored);
        ZorvSetting* setting = ZorvSetting::Instance();
        setting->Initialize();
        return setting;
    }
};

TEST_F(UserSettingTest, FirstRunHasTheDefaultsAndStoresThemInTheirExactForm) {
    EXPECT_FALSE(ZorvSetting::HasUserSetting());
    ZorvSetting* setting = ZorvSetting::Instance();
    EXPECT_FALSE(ZorvSetting::HasUserSetting()) << "nothing until Initialize";
    setting->Initialize();
    ASSERT_TRUE(ZorvSetting::HasUserSetting());
    EXPECT_EQ(setting->userSetting()->ToString(), DEFAULT_TEXT);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_FALSE(PlayerPrefs::HasKey(ZorvSetting::PP_KEY)) << "reading writes nothing";

    setting->SaveSetting();
    EXPECT_EQ(PlayerPrefs::GetString(ZorvSetting::PP_KEY), DEFAULT_JSON);
    // The log line carries the text form, while the store gets the JSON.
    EXPECT_EQ(Count(LogLevel::Debug, std::string("Saving Setting = ") + DEFAULT_TEXT), 1);
}

// Keys that are absent keep their defaults, names match in any letter case and unknown keys are
// passed over. A text that can't be read as a record gives a full set of defaults and one error.
TEST_F(UserSettingTest, StoredTextsAndWhatTheyReadAs) {
    struct Case {
        const char* stored;
        bool musicOn;
        bool soundOn;
        // An empty fragment is found in any line, so those rows check only that there is exactly
        // one error.
        const char* error;  // a fragment of the one error line, or null for none
    };
    const Case cases[] = {
        {R"({"musicOn":false})", false, true, nullptr},
        {R"({"MUSICON":false,"soundOn":false,"volume":3})", false, false, nullptr},
        {"null", true, true, "User Setting is null"},
        {"{broken", true, true, ""},
        {R"({"musicOn":"loud"})", true, true, ""},
        {"[]", true, true, ""},
    };
    for (const Case& c : cases) {
        // The recorder lives as long as the test, so without this the errors of earlier rows would
        // be counted again.
        log.Clear();
        ZorvSetting* setting = Start(c.stored);
        ASSERT_NE(setting->userSetting(), nullptr) << c.stored;
        EXPECT_EQ(setting->userSetting()->musicOn, c.musicOn) << c.stored;
        EXPECT_EQ(setting->userSetting()->soundOn, c.soundOn) << c.stored;
        EXPECT_TRUE(setting->userSetting()->animationOn) << c.stored;
        EXPECT_FALSE(setting->userSetting()->recordingOn) << c.stored;
        auto errors = log.Errors();
        if (c.error == nullptr) {
            EXPECT_TRUE(errors.empty()) << c.stored;
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.stored;
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.stored;
            // Reading must not overwrite a text it could not use.
            EXPECT_EQ(PlayerPrefs::GetString(ZorvSetting::PP_KEY), c.stored) << "left until the next save";
        }
        EXPECT_EQ(Count(LogLevel::Debug, "ReadSetting Setting = [UserSetting: "), 1) << c.stored;
    }
}

TEST_F(UserSettingTest, ChangesReachTheStoreOnlyAtPauseAndQuit) {
    ZorvSetting* setting = Start();
    // The record is changed in place, with no call that could tell the setting to save.
    setting->userSetting()->soundOn = false;
    host.Step();
    EXPECT_FALSE(PlayerPrefs::HasKey(ZorvSetting::PP_KEY)) << "a kill now loses the change";

    host.FocusLost();
    host.Step();
    EXPECT_NE(PlayerPrefs::GetString(ZorvSetting::PP_KEY).find(R"("soundOn":false)"), std::string::npos);

    // Focus comes back before the second change, so the write checked below can only come from the
    // quit.
    host.FocusGained();
    host.Step();
    // A different switch from the first one, because soundOn is already stored as false and would
    // prove nothing.
    setting->userSetting()->musicOn = false;
    engine::World::BroadcastQuit();
    EXPECT_NE(PlayerPrefs::GetString(ZorvSetting::PP_KEY).find(R"("musicOn":false)"), std::string::npos);
    EXPECT_FALSE(ZorvSetting::HasUserSetting()) << "not once the app is quitting";
}

// Initialize is left out on purpose: SaveSetting has no record to write and must not create the
// key.
TEST_F(UserSettingTest, WithoutARecordNothingIsStored) {
    ZorvSetting* setting = ZorvSetting::Instance();
    setting->SaveSetting();
    EXPECT_FALSE(PlayerPrefs::HasKey(ZorvSetting::PP_KEY));
}

}  // namespace
