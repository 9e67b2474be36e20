// The cross-promotion catalogue: the walk of the configured games (one device query a frame, our own game never
// promoted, duplicates collapsed, games that the configuration marks as checked, bad entries left out), the
// promotable copies' picture addresses, the weighted pick, the least-viewed picture and the view counts that
// survive a pause and a restart.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "CrossPromoFixture.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Random.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace crosspromo_test {
namespace {

using Zorv::PromoApp;

// Drives the catalogue from outside: a JSON configuration goes in through ConfigDownloader, the
// host steps frames, and the tests then read the promotable list, the queries the device double
// recorded and the log. The walk needs frames after a configuration arrives, so the checks come
// once the last game has been asked about and could join. Later tests call the weighted pick or
// the view counters directly. This helper builds one game entry; extra lands before the closing
// brace, so it has to start with a comma.
std::string App(const std::string& package, int weight = 1, const std::string& extra = "") {
    return R"({"name": "Game )" + package + R"(", "package": ")" + package + R"(", "iosId": "id-)" + package +
           R"(", "weightage": )" + std::to_string(weight) +
           R"(, "iconUrls": ["icons/)" + package + R"(.png"], "interstitialUrls": ["big/)" + package + R"(.png"])" +
           extra + "}";
}

class CatalogueTest : public CrossPromoFixture {
protected:
    CatalogueTest() { Catalogue().Initialize(); }
};

TEST_F(CatalogueTest, AsksTheDeviceAboutOneGameAFrameAndPromotesThoseNotInstalled) {
    apps->installed = {"com.tivarquel.b"};
    Receive(ConfigWith("[" + App("com.tivarquel.a") + "," + App("com.tivarquel.b") + "," + App("com.tivarquel.c") +
                       "]"));
    std::vector<size_t> queriesPerFrame;
    std::vector<size_t> promotablePerFrame;
    for (int frame = 0; frame < 6; ++frame) {
        const size_t before = apps->queries.size();
        host().Step();
        queriesPerFrame.push_back(apps->queries.size() - before);
        promotablePerFrame.push_back(Catalogue().canPromote.size());
    }
    // Traced: frame 1 asks about a, frame 2 adds a and asks about b, frame 3 drops b as installed
    // and asks about c, frame 4 adds c. The list therefore reads 0, 1, 1, 2 and stays at 2.
    EXPECT_EQ(queriesPerFrame, (std::vector<size_t>{1, 1, 1, 0, 0, 0}));
    // A game found not installed joins the list in the walk of the next frame.
    EXPECT_EQ(promotablePerFrame, (std::vector<size_t>{0, 1, 1, 2, 2, 2}));
    EXPECT_EQ(apps->queries, (std::vector<std::string>{"com.tivarquel.a", "com.tivarquel.b", "com.tivarquel.c"}));
    EXPECT_EQ(Promotable(), (std::vector<std::string>{"com.tivarquel.a", "com.tivarquel.c"}));
    EXPECT_TRUE(Catalogue().AllChecked);
    EXPECT_EQ(Count(engine::LogLevel::Info, "CheckIsPackageInstalled: com.tivarquel.a"), 1);
}

// Both entries for a reach the device, so duplicates are collapsed when a game joins the list and
// not when it is asked about.
TEST_F(CatalogueTest, NeverPromotesItselfAndCollapsesAGameListedTwice) {
    Receive(ConfigWith("[" + App(OWN_PACKAGE) + "," + App("com.tivarquel.a") + "," + App("com.tivarquel.a") + "]"));
    host().Step(8);
    EXPECT_EQ(apps->queries, (std::vector<std::string>{"com.tivarquel.a", "com.tivarquel.a"}))
        << "our own game is settled without asking the device";
    EXPECT_EQ(Promotable(), (std::vector<std::string>{"com.tivarquel.a"}));
    // The configuration's own list is read here: the walk writes the settled status back into the
    // entry, so our game is marked INSTALLED there without a query.
    const auto& listed = *Zorv::ConfigDownloader::Instance()->config.toPromote;
    EXPECT_EQ(listed[0].status, PromoApp::Status::INSTALLED);
}

// A status in the entry replaces the query: the game with status 1 is promotable and the one with
// status 2 is left out. An entry with no package, or one whose id holds a slash, a semicolon or a
// space, is passed over and the walk goes on to the next.
TEST_F(CatalogueTest, TakesTheStatusTheConfigurationGivesWithoutAskingAndSkipsEntriesItCannotUse) {
    Receive(ConfigWith("[" + App("com.tivarquel.listed", 1, R"(, "status": 1)") + "," +
                       App("com.tivarquel.had", 1, R"(, "status": 2)") + "," +
                       R"({"name": "no package", "iconUrls": ["x.png"]},)" + App("com.evil/../x") + "," +
                       App("com.evil;rm -rf") + "," + App("com.tivarquel.asked") + "]"));
    // Six entries get six frames, yet the last one has to be asked about and then join a frame
    // later, so settled or unusable entries cannot each cost a frame.
    host().Step(6);
    EXPECT_EQ(apps->queries, (std::vector<std::string>{"com.tivarquel.asked"}));
    EXPECT_EQ(Promotable(), (std::vector<std::string>{"com.tivarquel.listed", "com.tivarquel.asked"}));
    EXPECT_GE(Count(engine::LogLevel::Warning, "is not a package id"), 2);
}

TEST_F(CatalogueTest, AmazonBuildsAskForTheAmazonPackage) {
    Zorv::ZorvLibSetting::setAndroidPlatform(Zorv::ZorvLibSetting::AndroidPlatform::AMAZON);
    Receive(ConfigWith(R"([{"package": "com.tivarquel.g", "amazonPackage": "com.tivarquel.amz", "weightage": 1},
                           {"package": "com.tivarquel.google.only", "weightage": 1}])"));
    host().Step(4);
    // The setting is reached through static calls and would outlast this test, so it is reloaded
    // before the checks.
    Zorv::ZorvLibSetting::Reload();
    // The second game names no amazonPackage, so it is neither asked about under its Google id nor
    // promoted.
    EXPECT_EQ(apps->queries, (std::vector<std::string>{"com.tivarquel.amz"}));
    EXPECT_EQ(Promotable(), (std::vector<std::string>{"com.tivarquel.g"}))
        << "the copy keeps the Google id the store link uses";
}

TEST_F(CatalogueTest, IosAsksByUrlSchemeAndKeepsOutGamesItCannotCheck) {
    device().platform = platform::RuntimePlatform::IPhonePlayer;
    apps->installed = {"bubbles2://"};
    Receive(ConfigWith(R"([{"package": "com.a", "iosId": "1", "weightage": 1},
                           {"package": "com.b", "iosId": "2", "iosUrl": "bubbles2://", "weightage": 1},
                           {"package": "com.c", "iosId": "3", "iosUrl": "bubbles3://", "weightage": 1}])"));
    host().Step(6);
    // com.a has no iosUrl, so it gets one warning and no query. The scheme of com.b is among the
    // installed ones, which leaves com.c to promote.
    EXPECT_EQ(apps->queries, (std::vector<std::string>{"bubbles2://", "bubbles3://"}));
    EXPECT_EQ(Promotable(), (std::vector<std::string>{"com.c"}));
    EXPECT_EQ(Count(engine::LogLevel::Warning, "no URL scheme to check"), 1);
}

TEST_F(CatalogueTest, ANewConfigurationIsWalkedAgainAndEarlierGamesStayPromotable) {
    Receive(ConfigWith("[" + App("com.tivarquel.a") + "]"));
    host().Step(4);
    ASSERT_EQ(Promotable(), (std::vector<std::string>{"com.tivarquel.a"}));
    Receive(ConfigWith("[" + App("com.tivarquel.b") + "," + App("com.tivarquel.a") + "]"));
    EXPECT_FALSE(Catalogue().AllChecked);
    host().Step(6);
    // b stands first in the second configuration but comes after a here, since the list is added
    // to and not rebuilt.
    EXPECT_EQ(Promotable(), (std::vector<std::string>{"com.tivarquel.a", "com.tivarquel.b"}));
    // One query from the first walk and two from the second: a is asked about again, yet is not
    // added twice.
    EXPECT_EQ(apps->queries.size(), 3u);
}

TEST_F(CatalogueTest, NothingListedNothingPromoted) {
    // No configuration is received, so the walk has nothing to ask and finishes; the pick then
    // gives an empty optional, which callers have to check.
    host().Step(3);
    EXPECT_TRUE(Catalogue().AllChecked);
    EXPECT_FALSE(Catalogue().GetAppToPromote().has_value());
    EXPECT_TRUE(apps->queries.empty());
}

// ---- picture addresses --------------------------------------------------------------------------------------

TEST_F(CatalogueTest, PromotableCopiesCarryFullPictureAddressesInOrderAndTheListKeepsItsPaths) {
    Receive(ConfigWith(R"([{"package": "com.x", "weightage": 1, "iconUrls": ["a.png", "b.png"],
                           "interstitialUrls": ["big/1.png"]}])"));
    host().Step(3);
    ASSERT_EQ(Catalogue().canPromote.size(), 1u);
    const PromoApp& copy = Catalogue().canPromote[0];
    EXPECT_EQ(copy.iconUrls, (std::vector<std::string>{Folder() + "a.png", Folder() + "b.png"}));
    EXPECT_EQ(copy.interstitialUrls, (std::vector<std::string>{Folder() + "big/1.png"}));
    EXPECT_EQ(copy.status, PromoApp::Status::NONE);
    // The walk prefixes the folder on a copy; if it changed the listed entry instead, a second
    // walk could prefix the folder again.
    const auto& listed = (*Zorv::ConfigDownloader::Instance()->config.toPromote)[0];
    EXPECT_EQ(listed.iconUrls, (std::vector<std::string>{"a.png", "b.png"}));
}

struct FolderCase {
    std::string name;
    // The marker <host> stands for the test server's folder, whose port is known only once the
    // server runs, too late for a table built beforehand.
    std::string folder;
    std::string path;
    bool kept;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class PictureAddressTest : public CatalogueTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(PictureAddressTest, OnlyPlainPathsUnderAnHttpsFolderBecomePictures) {
    const FolderCase& c = GetParam();
    const std::string folder = c.folder == "<host>" ? Folder() : c.folder;
    Receive(R"({"PromoAppDir": ")" + folder + R"(", "toPromote": [{"package": "com.x", "weightage": 1,
               "iconUrls": [")" + c.path + R"("]}]})");
    host().Step(3);
    ASSERT_EQ(Catalogue().canPromote.size(), 1u) << "the game itself is still promoted";
    EXPECT_EQ(Catalogue().canPromote[0].iconUrls.size(), c.kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PictureAddressTest,
    ::testing::Values(FolderCase{"LoopbackUnderTheTestSwitch", "<host>", "icons/a-1_b.png", true},
                      FolderCase{"HttpsFolder", "https://cdn.example.com/crosspromo/", "a.png", true},
                      FolderCase{"PlainHttpElsewhere", "http://cdn.example.com/crosspromo/", "a.png", false},
                      FolderCase{"OtherScheme", "file:///etc/", "passwd", false},
                      FolderCase{"FolderWithQuery", "https://cdn.example.com/x?y=1", "a.png", false},
                      FolderCase{"NoFolder", "", "a.png", false},
                      FolderCase{"ClimbsOut", "<host>", "../secret.png", false},
                      FolderCase{"ClimbsOutInside", "<host>", "a/../../secret.png", false},
                      FolderCase{"AbsolutePath", "<host>", "/root.png", false},
                      FolderCase{"AnotherHost", "<host>", "@evil.example/a.png", false},
                      FolderCase{"QueryInPath", "<host>", "a.png?token=1", false}),
    testsupport::CaseName());

// ---- the weighted pick --------------------------------------------------------------------------------------

struct PickCase {
    std::string name;
    std::vector<int> weights;
    int r;
    size_t index;
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

class WeightedPickTest : public ::testing::TestWithParam<PickCase> {};

// Shares lie end to end in list order. With weights {3, 2}, draws 0 to 2 belong to index 0 and
// draws 3 and 4 to index 1; an entry of weight zero or less takes no draw, so {-5, 2} with r = 1
// gives index 1.
TEST_P(WeightedPickTest, TheDrawFallsToTheEntryWhoseShareHoldsIt) {
    EXPECT_EQ(AppInstallChecker::PickIndex(GetParam().weights, GetParam().r), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Draws, WeightedPickTest,
                         ::testing::Values(PickCase{"FirstOfOneOne", {1, 1}, 0, 0},
                                           PickCase{"SecondOfOneOne", {1, 1}, 1, 1},
                                           PickCase{"LastOfFirstShare", {3, 2}, 2, 0},
                                           PickCase{"FirstOfSecondShare", {3, 2}, 3, 1},
                                           PickCase{"ZeroWeightIsSkipped", {0, 2}, 0, 1},
                                           PickCase{"NegativeCountsAsZero", {-5, 2}, 1, 1},
                                           PickCase{"AllZeroGivesTheFirst", {0, 0, 0}, 0, 0}),
                         testsupport::CaseName());

TEST_F(CatalogueTest, PicksGamesAsOftenAsTheirWeightsSayUnderASeed) {
    Receive(ConfigWith("[" + App("com.a", 1) + "," + App("com.b", 3) + "," + App("com.zero", 0) + "]"));
    host().Step(5);
    ASSERT_EQ(Catalogue().canPromote.size(), 3u);
    // Seeded right before the draws, so the 4000 picks come out the same on each run and the limit
    // below cannot fail by luck.
    engine::Random::Seed(39);
    std::map<std::string, int> picks;
    constexpr int DRAWS = 4000;
    for (int i = 0; i < DRAWS; ++i) ++picks[Catalogue().GetAppToPromote()->package.value_or("")];
    EXPECT_EQ(picks.count("com.zero"), 0u);
    // Expected 1000 and 3000; a chi-squared of 15 with one degree of freedom is far outside chance.
    const double a = picks["com.a"];
    const double b = picks["com.b"];
    // The counts are doubles because integer division would cut small terms to 0. With a = 970 and
    // b = 3030 the sum is 900/1000 + 900/3000 = 1.2.
    const double chi = (a - 1000) * (a - 1000) / 1000 + (b - 3000) * (b - 3000) / 3000;
    EXPECT_LT(chi, 15.0) << "a=" << a << " b=" << b;
}

TEST_F(CatalogueTest, WithEveryWeightZeroTheFirstGameIsPromoted) {
    Receive(ConfigWith("[" + App("com.a", 0) + "," + App("com.b", 0) + "]"));
    host().Step(5);
    // The weights add up to 0, so there is no share to draw from; twenty picks show that the
    // fallback does not vary.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Catalogue().GetAppToPromote()->package, "com.a");
}

// ---- view counts --------------------------------------------------------------------------------------------

TEST_F(CatalogueTest, TheLeastViewedPictureIsTheEarliestOfTheLowest) {
    AppInstallChecker& c = Catalogue();
    c.viewCount = {{"a", 2}, {"b", 1}, {"c", 1}};
    EXPECT_EQ(c.GetLowestViewed({"a", "b", "c"}), "b");
    // A picture with no count is taken as viewed 0 times, so it beats b's 1.
    EXPECT_EQ(c.GetLowestViewed({"a", "new", "b"}), "new");
    EXPECT_EQ(c.GetLowestViewed({}), std::nullopt);
    c.Viewed("b");
    EXPECT_EQ(c.GetLowestViewed({"a", "b", "c"}), "c");
}

TEST_F(CatalogueTest, ViewCountsAreKeptAcrossAPauseAndARestartButNotAKill) {
    Catalogue().Viewed("https://cdn.example.com/a.png");
    Catalogue().Viewed("https://cdn.example.com/a.png");
    PauseAndResume();
    EXPECT_EQ(Catalogue().GetViewCount("https://cdn.example.com/a.png"), 2);
    // This third view comes after the last explicit pause, so reading 3 later shows that quitting
    // saves too.
    Catalogue().Viewed("https://cdn.example.com/a.png");
    RestartGame();
    // The constructor's Initialize belonged to the run before the restart; the stored counts have
    // to be loaded again.
    Catalogue().Initialize();
    EXPECT_EQ(Catalogue().GetViewCount("https://cdn.example.com/a.png"), 3);
}

struct StoredCase {
    std::string name;
    std::string stored;
    std::map<std::string, int> read;
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class StoredCountsTest : public CatalogueTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredCountsTest, UnusableStoredCountsStartAfreshWithALogLine) {
    // Placed under the checker's own key before a second Initialize, because the one in the
    // constructor ran before this text was stored.
    engine::ObscuredPrefs::SetString(AppInstallChecker::PP_KEY, GetParam().stored);
    Catalogue().Initialize();
    EXPECT_EQ(Catalogue().viewCount, GetParam().read);
    if (GetParam().read.empty()) {
        EXPECT_FALSE(log.Errors().empty());
    }
}

// A negative number is repaired to 0 and its key kept, while text that does not parse or is not an
// object is dropped whole.
INSTANTIATE_TEST_SUITE_P(Stored, StoredCountsTest,
                         ::testing::Values(StoredCase{"Good", R"({"u": 4})", {{"u", 4}}},
                                           StoredCase{"NegativeBecomesZero", R"({"u": -4})", {{"u", 0}}},
                                           StoredCase{"NotJson", "{u: 4", {}},
                                           StoredCase{"NotAnObject", "[1, 2]", {}}),
                         testsupport::CaseName());

}  // namespace
}  // namespace crosspromo_test
