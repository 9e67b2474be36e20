// The app-version check: which row of the table is this game's (header or none, letter case, separators, a bad line
// skipped), how versions compare (1.2 below 1.2.0, bad texts refused), the three flags, and the fetch rhythm: once
// per 12 hours across restarts, again at the next resume after a failure, the last row applied at once at launch.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include "BackendFixture.h"
#include "Marrowby/AppVersionReader.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/LoopbackServer.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Info = AppVersionReader::AppVersionInfo;

// One case of the row search. The parser is handed only the text, so the platform it looks for has
// to be set beforehand, from `amazon`.
struct TableCase {
    std::string name;
    std::string table;
    bool amazon;
    /// "minimum/latest" of the row found; empty: none.
    std::string expected;
};

class AppVersionTableTest : public BackendFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    // Every case parses within a launched game, so the test body itself only has to choose the
    // platform.
    AppVersionTableTest() { Launch(); }
};

TEST_P(AppVersionTableTest, FindsTheRowOfThisGameAndPlatform) {
    const TableCase& c = GetParam();
    // Must come before the parse: the same text can give another row per platform, as the "amazon
    // flavour" case shows with 3.0 in place of 2.0.
    Zorv::ZorvLibSetting::setAndroidPlatform(c.amazon ? Zorv::ZorvLibSetting::AndroidPlatform::AMAZON
                                                      : Zorv::ZorvLibSetting::AndroidPlatform::GOOGLE);
    std::optional<Info> info = AppVersionReader::ParseAppVersionCsv(c.table);
    // Only after the parse, which needs the platform chosen above.
    Zorv::ZorvLibSetting::Reload();
    // A row that lacks a version shows as "?", so it can't be mistaken for no row at all, which is
    // the empty string.
    const std::string found = info ? info->MinimumVersionRequired.value_or("?") + "/" + info->LatestGameVersion.value_or("?")
                                   : std::string();
    EXPECT_EQ(found, c.expected);
}

// Each separator ends a field, and neighbours are not merged: "plinkory-test, Android" splits into
// the game, an empty field and "Android", so the platform compared is empty and nothing matches. A
// row needs all four fields to count; with three, the search goes on to the next line.
INSTANTIATE_TEST_SUITE_P(
    Tables, AppVersionTableTest,
    ::testing::Values(
        TableCase{"header and lower case platform",
                  "GameId,Platform,Min,Latest\r\nplinkory-test,android,1.0,2.0\r\n", false, "1.0/2.0"},
        TableCase{"header in any case", "gameid\tplatform\tmin\tlatest\nPLINKORY-TEST\tAndroid\t1.1\t1.9\n", false,
                  "1.1/1.9"},
        TableCase{"no header: the first line is a row", "plinkory-test,Android,1.0,1.5\n", false, "1.0/1.5"},
        TableCase{"amazon row only on the amazon flavour", "plinkory-test,Amazon,1.0,3.0\n", false, ""},
        TableCase{"amazon flavour", "plinkory-test,Android,1.0,2.0\nplinkory-test,Amazon,1.0,3.0\n", true, "1.0/3.0"},
        TableCase{"comma and space leave the platform empty", "plinkory-test, Android, 1.0, 2.0\n", false, ""},
        TableCase{"spaces separate too", "plinkory-test Android 1.2 1.4\n", false, "1.2/1.4"},
        TableCase{"first of two matches", "plinkory-test,Android,1.0,2.0\nplinkory-test,Android,9.0,9.9\n", false,
                  "1.0/2.0"},
        TableCase{"a bad line before the match is skipped", "GameId,Platform\nnoseparator\nplinkory-test,Android,1.0,2.2\n",
                  false, "1.0/2.2"},
        TableCase{"a short matching row is skipped", "plinkory-test,Android,1.0\nplinkory-test,Android,1.1,2.1\n", false,
                  "1.1/2.1"},
        TableCase{"another game", "other,Android,1.0,2.0\n\n\n", false, ""}),
    testsupport::CaseName());

// The search stops at the first match, so the same bad line is reported or not depending on which
// side of the match it stands.
TEST_F(BackendFixture, ABadLineIsSkippedWithAWarning) {
    Launch();
    EXPECT_TRUE(AppVersionReader::ParseAppVersionCsv("plinkory-test,Android,1.0,2.0\nsolitary\n").has_value());
    // Has to be checked before the second parse, which does log this warning.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Invalid AppVersion csv"), 0) << "lines after the match are not read";
    EXPECT_TRUE(AppVersionReader::ParseAppVersionCsv("solitary\nplinkory-test,Android,1.0,2.0\n").has_value());
    // Lines are counted from 1, and the total over both parses is one.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Invalid AppVersion csv : line 1 has no separator; skipped"), 1);
}

// `less` is also false for a refused pair, so `invalid` is what tells a refusal from an equal or
// higher version.
struct CompareCase {
    std::string name;
    std::string current;
    std::string target;
    bool less;
    bool invalid;
};

class VersionCompareTest : public ::testing::TestWithParam<CompareCase> {
protected:
    // A new fixture is built for each case, so the errors counted are those of its own comparison.
    foundation_test::LogRecorder log;
};

TEST_P(VersionCompareTest, ComparesPartByPart) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(AppVersionReader::IsLessThan(c.current, c.target), c.less);
    int refused = 0;
    // Adds one per exact match of the text, so both versions must appear in it, current first;
    // other errors don't count.
    for (const auto& text : log.Texts(engine::LogLevel::Error)) refused += text == "Invalid version :" + c.current + " , " + c.target;
    EXPECT_EQ(refused, c.invalid ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCompareTest,
    ::testing::Values(CompareCase{"lower minor", "1.5", "2.0", true, false},
                      CompareCase{"higher", "2.1", "2.0", false, false},
                      CompareCase{"equal", "2.0", "2.0", false, false},
                      CompareCase{"missing build is lower", "1.2", "1.2.0", true, false},
                      CompareCase{"revision decides", "1.2.3.4", "1.2.3.10", true, false},
                      CompareCase{"numbers not text", "1.10", "1.9", false, false},
                      CompareCase{"empty", "", "1.0", false, false},
                      CompareCase{"one part", "1.0", "2", false, true},
                      CompareCase{"five parts", "1.0", "1.0.0.0.0", false, true},
                      CompareCase{"negative", "1.-1", "1.0", false, true},
                      CompareCase{"letters", "1.0b", "1.0", false, true}),
    testsupport::CaseName());

TEST_F(BackendFixture, TheFlagsFollowTheInstalledVersion) {
    Launch();
    AppVersionReader* reader = AppVersionReader::Instance();
    struct Flags {
        std::string installed;
        bool available, required, future;
    };
    // Against a minimum of 1.0 and a latest of 2.0, 0.9 is below both and sets two flags, while
    // 2.0 itself sets none. One reader serves all rounds, so 2.0 after 2.1 also proves that the
    // future flag is cleared again.
    for (const Flags& f : {Flags{"1.5", true, false, false}, Flags{"2.1", false, false, true},
                           Flags{"2.0", false, false, false}, Flags{"0.9", true, true, false}}) {
        // The version goes in before the row each time, as `IsFutureVersion` is a stored value
        // rather than a call.
        Zorv::ZorvAppVersion::SetForTests(f.installed);
        reader->SetUpdateInfo(Info{"1.0", "2.0"});
        EXPECT_EQ(reader->UpdateAvailable(), f.available) << f.installed;
        EXPECT_EQ(reader->ForceUpdateRequired(), f.required) << f.installed;
        EXPECT_EQ(reader->IsFutureVersion, f.future) << f.installed;
    }
    EXPECT_FALSE(AppVersionReader::IsBetaVersion());
}

// Serves the table from a local server and counts the requests. The counters belong to the fixture
// and not to the game, so they run on across a restart within one test.
class AppVersionFetchTest : public BackendFixture {
protected:
    AppVersionFetchTest() {
        server.Server().Get("/global/appversion.csv", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the failure branch, so a refused request is a fetch too.
            ++fetches;
            stamped = req.has_param("dtDay");
            // `exchange` clears the flag as it reads it: one request fails and the following one
            // succeeds.
            if (failNext.exchange(false)) {
                res.status = 500;
                return;
            }
            // With 1.5 installed, this row makes `UpdateAvailable` true, which is how the tests
            // see that it was applied.
            res.set_content("GameId,Platform,Min,Latest\nplinkory-test,Android,1.0,2.0\n", "text/csv");
        });
        // A fatal assertion can't be used in a constructor, hence EXPECT.
        EXPECT_TRUE(server.Start());
        Zorv::ZorvAppVersion::SetForTests("1.5");
    }
    // Also used for a second launch after `Restart`. The address must be set before `Initialize`,
    // and `Settle` comes last so that callers can check the counters straight away.
    void Start() {
        AppVersionReader::SetStaticDataBase(server.Url("/"));
        Zorv::ZorvAppVersion::SetForTests("1.5");
        Launch();
        AppVersionReader::Instance()->Initialize();
        Settle();
    }
    testsupport::LoopbackServer server;
    // Atomic because the server's handler changes these while the test reads or sets them.
    std::atomic<int> fetches{0};
    std::atomic<bool> failNext{false};
    std::atomic<bool> stamped{false};
};

TEST_F(AppVersionFetchTest, FetchesOncePerTwelveHoursAcrossRestarts) {
    Start();
    ASSERT_EQ(fetches, 1);
    EXPECT_TRUE(stamped) << "the daily stamp keeps caches out";
    EXPECT_TRUE(AppVersionReader::Instance()->UpdateAvailable());
    EXPECT_EQ(Count(engine::LogLevel::Warning,
                    R"(App Update Info Downloaded = {"MinimumVersionRequired":"1.0","LatestGameVersion":"2.0"})"),
              1);

    // Six hours is short of twelve, so neither the resume nor the new launch may fetch.
    AdvanceHours(6);
    PauseAndResume();
    Settle();
    Restart();
    Start();
    EXPECT_EQ(fetches, 1) << "the timer outlives the run";
    // No second fetch took place, so the flag can only come from the row kept by the first run.
    EXPECT_TRUE(AppVersionReader::Instance()->UpdateAvailable()) << "the stored row applies at launch";

    // 6 + 6.5 = 12.5 hours since the fetch, but only 6.5 since the restart: a timer begun anew at
    // launch would leave the count at 1.
    AdvanceHours(6.5);
    PauseAndResume();
    Settle();
    EXPECT_EQ(fetches, 2);
}

TEST_F(AppVersionFetchTest, AFailedFetchIsRetriedAtTheNextResume) {
    // Set before `Start`, whose launch makes the first request.
    failNext = true;
    Start();
    ASSERT_EQ(fetches, 1);
    EXPECT_FALSE(AppVersionReader::Instance()->UpdateAvailable());
    // The clock has not moved, so this second fetch shows that a failure doesn't begin the
    // twelve-hour wait; the resume after it shows that a success does.
    PauseAndResume();
    Settle();
    EXPECT_EQ(fetches, 2);
    EXPECT_TRUE(AppVersionReader::Instance()->UpdateAvailable());
    PauseAndResume();
    Settle();
    EXPECT_EQ(fetches, 2);
}

TEST_F(AppVersionFetchTest, AnUnreadableStoredRowCountsAsNone) {
    // Stored before the launch, so that `Initialize` finds it.
    engine::ObscuredPrefs::SetString(AppVersionReader::PP_KEY_APP_VERSION_CSV, "{not json");
    AppVersionReader::SetStaticDataBase(std::string());
    Launch();
    AppVersionReader::Instance()->Initialize();
    EXPECT_FALSE(AppVersionReader::Instance()->UpdateAvailable());
    EXPECT_EQ(fetches, 0) << "no static-data host: nothing is asked";
    // The broken text is reported as an error, not passed over in silence.
    EXPECT_FALSE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace backend_test
