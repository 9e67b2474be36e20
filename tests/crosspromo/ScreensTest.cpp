// The promotion button and panel on the map: when the button shows and what a tap does, the least-viewed pictures
// they fetch and count, the panel's texts and advertisement tag, the exact store link with its encoded referrer,
// refused package ids, and where the link goes offline, without a store app and with one.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "Marrowby/AppInstallChecker.h"
#include "Marrowby/ConfigDownloader.h"
#include "PictureHost.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Lib/CrossPromo/AppPromoAdButton.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoSetting.h"
#include "ZorvLib/Lib/CrossPromo/CrossPromoUI.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "platform/apps/SandboxApps.h"
#include "platform/browser/SandboxBrowser.h"
#include "rewards/RewardScreensSupport.h"
#include "support/ParamNames.h"

namespace crosspromo_test {
namespace {

// Plays the promotion on the map screen, with doubles for the installed apps and the browser and a
// local host that counts picture requests. The usual order is to list the game, set the player's
// level, load the map, settle the downloads, and then tap the button or show the panel. Results
// are read from the objects on screen, the catalogue's view counts, the host's request counts and
// the addresses the browser double was given. The store link tests need none of this and call
// GetStoreUrl directly.
constexpr const char* OWN = "com.tivarquel.Plinkory";

class PromoScreensTest : public rewards_test::RewardScreensTest {
protected:
    PromoScreensTest() {
        Zorv::ZorvNetworkStatus::SetSource(
            [] { return Zorv::ZorvNetworkStatus::NetworkReachability::ReachableViaLocalAreaNetwork; });
        SetOnline(true);
        Zorv::ZorvServiceAddress::AllowLoopbackHttp(true);
        platform::Apps::SetCurrent(apps);
        platform::Browser::SetCurrent(browser);
        EXPECT_TRUE(pictures.Started());
        // ServeSprite returns silently when a sprite cannot be drawn; the path then answers 404
        // and the tests see a missing picture.
        pictures.ServeSprite("bubbles/icon-a.png", "Sprites/Icons/Dragons/DragonGreen.svg", 128, 128);
        pictures.ServeSprite("bubbles/icon-b.png", "Sprites/Icons/Characters/Fox.svg", 128, 128);
        pictures.ServeSprite("bubbles/big-a.png", "Sprites/upper-candy.svg", 420, 672);
        pictures.ServeSprite("bubbles/big-b.png", "Sprites/upper-beach.svg", 420, 672);
    }
    ~PromoScreensTest() override {
        platform::Apps::SetCurrent(nullptr);
        platform::Browser::SetCurrent(nullptr);
        Zorv::ZorvNetworkStatus::SetSource({});
        Zorv::ZorvServiceAddress::AllowLoopbackHttp(false);
        Zorv::CrossPromoSetting::UseForTests(nullptr);
        // The destructor body runs before the members go, so the HTTP layer stops while the
        // picture host still exists.
        engine::Http::Shutdown();
    }

    static void SetOnline(bool online) {
        Zorv::ZorvReachability* reach = Zorv::ZorvReachability::Instance();
        // The ping result and the system's own status are set together, so the two cannot disagree
        // about being online.
        reach->pingStatus = reach->osStatus = online ? Zorv::ZorvReachability::InternetStatus::Online
                                                     : Zorv::ZorvReachability::InternetStatus::Offline;
    }

    /// The configuration lists one game, "Bubble Garden", with two icons and two pictures on the test's host.
    void ListTheGame(const std::string& extra = "") {
        const std::string text = R"({"PromoAppDir": ")" + pictures.Folder() + R"(", "toPromote": [
            {"name": "Bubble Garden", "description": "Grow a garden with every burst",
             "package": "com.tivarquel.garden",
             "weightage": 5, "iconUrls": ["bubbles/icon-a.png", "bubbles/icon-b.png"],
             "interstitialUrls": ["bubbles/big-a.png", "bubbles/big-b.png"]}]})" + extra;
        Zorv::ConfigDownloader::Instance()->ConfigDownloaded(Zorv::ConfigDownloader::Read(text));
        // Loads the stored view counts, so tests that preset viewCount do it after this call.
        AppInstallChecker::Instance()->Initialize();
        // One game takes a frame to be asked about and another to join; four leaves slack.
        host.Step(4);
        ASSERT_EQ(AppInstallChecker::Instance()->canPromote.size(), 1u);
    }
    /// Steps frames, letting replies of the picture host in, until `pred` holds (at most `frames`).
    bool Until(const std::function<bool()>& pred, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            // Gives a reply from the server time to arrive; stepping alone could use up the frames
            // before it does.
            engine::Http::WaitForReply(20);
            host.Step();
        }
        return pred();
    }
    /// Until every picture asked for has come and been handed over.
    void Settle() {
        // An empty request queue is not enough, as a picture may have arrived and still be in
        // DownloadImage's hands. The result is ignored: after 600 frames the helper returns anyway
        // and the caller's own checks decide.
        Until([] { return engine::Http::PendingCount() == 0 && !Zorv::DownloadImage::isDownloading; });
        host.Step(3);
    }
    // View counts are keyed by the full address, as built here, and not by the path in the
    // configuration.
    std::string Url(const std::string& path) const { return pictures.Folder() + path; }

    static engine::GameObject* Button() { return OnScreen("AppPromoAdButton"); }
    static CrossPromoUI* Panel() { return CrossPromoUI::Instance(); }
    static std::string TextOf(const engine::Ref<ZorvText>& label) { return label ? label->text->text() : ""; }

    std::shared_ptr<platform::SandboxApps> apps = std::make_shared<platform::SandboxApps>();
    std::shared_ptr<platform::SandboxBrowser> browser = std::make_shared<platform::SandboxBrowser>();
    PictureHost pictures;
};

struct LevelCase {
    std::string name;
    int level;
    bool shows;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class PromoButtonLevelTest : public PromoScreensTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PromoButtonLevelTest, ShowsFromLevel25OnceItsLeastViewedIconHasArrived) {
    ListTheGame();
    // Makes a the more viewed icon, 4 against 0, so b has to be picked although a is listed first.
    AppInstallChecker::Instance()->viewCount[Url("bubbles/icon-a.png")] = 4;
    Progress(GetParam().level, 0);
    LoadMap();
    ASSERT_NE(Button(), nullptr);
    Settle();
    EXPECT_EQ(Button()->activeSelf(), GetParam().shows);
    if (!GetParam().shows) {
        // Below level 25 the icon is not even requested, so a hidden button costs no icon
        // download.
        EXPECT_EQ(pictures.Served("bubbles/icon-b.png"), 0);
        return;
    }
    // The count stays at 1 although b is also the icon fetched ahead, since that second need is
    // met from the cache.
    EXPECT_EQ(pictures.Served("bubbles/icon-b.png"), 1) << "the least-viewed icon";
    EXPECT_EQ(AppInstallChecker::Instance()->GetViewCount(Url("bubbles/icon-b.png")), 1);
    // Fetched ahead into the file cache: the icon now least viewed (b, 1 view, against a's 4) and the first picture.
    EXPECT_EQ(pictures.Served("bubbles/big-a.png"), 1);
    // Both pictures are at 0 views, so the earlier one, big-a, is fetched ahead; a view is counted
    // when a picture is shown.
    EXPECT_EQ(AppInstallChecker::Instance()->GetViewCount(Url("bubbles/big-a.png")), 0) << "fetched, not shown";
    auto* promo = Button()->GetComponent<AppPromoAdButton>();
    EXPECT_NE(promo->img->sprite(), nullptr);
    if (GetParam().level == 30) Screenshot("map-cross-promo-button");
}

INSTANTIATE_TEST_SUITE_P(Levels, PromoButtonLevelTest,
                         ::testing::Values(LevelCase{"Level24Hidden", 24, false}, LevelCase{"Level25Shows", 25, true},
                                           LevelCase{"Level30Shows", 30, true}),
                         testsupport::CaseName());

TEST_F(PromoScreensTest, WithNothingToPromoteTheButtonNeverShows) {
    // Level 40 is past the threshold of 25, so the lack of a listed game alone keeps the button
    // hidden.
    Progress(40, 0);
    LoadMap();
    Settle();
    EXPECT_FALSE(Button()->activeSelf());
    EXPECT_FALSE(Button()->GetComponent<AppPromoAdButton>()->myApp.has_value());
}

struct TapCase {
    std::string name;
    int level;
    bool directAppStore;
    bool opensStore;
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class PromoButtonTapTest : public PromoScreensTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PromoButtonTapTest, OpensThePanelOrGoesStraightToTheStore) {
    browser->storeApp = true;
    ListTheGame();
    Progress(GetParam().level, 0);
    LoadMap();
    Settle();
    ASSERT_TRUE(Button()->activeSelf());
    Button()->GetComponent<AppPromoAdButton>()->directAppStore = GetParam().directAppStore;
    Tap(Button());
    host.Step(40);
    EXPECT_EQ(browser->opened.size(), GetParam().opensStore ? 1u : 0u);
    EXPECT_EQ(Panel()->gameObject()->activeSelf(), !GetParam().opensStore);
}

// Going straight to the store takes both the flag and level 100: 99 with the flag and 100 without
// it each open the panel.
INSTANTIATE_TEST_SUITE_P(Taps, PromoButtonTapTest,
                         ::testing::Values(TapCase{"PanelAtLevel30", 30, false, false},
                                           TapCase{"DirectButLevel99", 99, true, false},
                                           TapCase{"DirectAtLevel100", 100, true, true},
                                           TapCase{"NotDirectAtLevel100", 100, false, false}),
                         testsupport::CaseName());

TEST_F(PromoScreensTest, ThePanelShowsTheLeastViewedPictureAndTurnsToTheNextOneAtTheNextShowing) {
    ListTheGame();
    Progress(30, 0);
    LoadMap();
    Settle();
    auto& counts = AppInstallChecker::Instance()->viewCount;
    // Equal counts make the order decide: big-a is shown and goes to 3, so at the next showing
    // big-b, still at 2, is the lowest and goes to 3 as well.
    counts[Url("bubbles/big-a.png")] = 2;
    counts[Url("bubbles/big-b.png")] = 2;
    const auto game = AppInstallChecker::Instance()->GetAppToPromote();
    ASSERT_TRUE(game.has_value());

    Panel()->Show(*game);
    Settle();
    EXPECT_TRUE(Panel()->gameObject()->activeSelf());
    EXPECT_EQ(counts[Url("bubbles/big-a.png")], 3);
    ASSERT_NE(Panel()->downloadedInterstitial, nullptr);
    EXPECT_NE(Panel()->img->overrideSprite(), nullptr);
    EXPECT_EQ(TextOf(Panel()->titleText), "Bubble Garden");
    EXPECT_EQ(TextOf(Panel()->descriptionText), "Grow a garden with every burst");
    const std::string promo = TextOf(Panel()->myPromoText);
    EXPECT_TRUE(promo == "Congratulations, claim your free game!" || promo == "You won a new game! Download for FREE!")
        << promo;
    EXPECT_TRUE(Panel()->adAttributionTag->activeSelf());
    host.Step(60);
    Screenshot("map-cross-promo-panel");

    Panel()->Close();
    host.Step(60);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_EQ(Panel()->downloadedInterstitial, nullptr) << "the picture goes with the panel";
    Panel()->Show(*game);
    Settle();
    EXPECT_EQ(counts[Url("bubbles/big-b.png")], 3);
}

TEST_F(PromoScreensTest, InAnotherLanguageTheTitleSaysUnlockedAndTheDescriptionNamesTheGame) {
    ListTheGame(R"()");
    // Has to follow ListTheGame, which hands over a whole new configuration.
    Zorv::ConfigDownloader::Instance()->config.setting->ShowAdAttribution = false;
    Progress(30, 0);
    LoadMap();
    TextStrings::Instance()->Initialize("FR");
    Panel()->Show(*AppInstallChecker::Instance()->GetAppToPromote());
    host.Step(2);
    EXPECT_EQ(TextOf(Panel()->titleText), TextStrings::Get("ID_UNLOCKED"));
    // The literal catches a missing or wrong translation, which would be the same on both sides of
    // the check above.
    EXPECT_EQ(TextOf(Panel()->titleText), "Débloqué");
    EXPECT_EQ(TextOf(Panel()->descriptionText), "Bubble Garden");
    EXPECT_FALSE(Panel()->adAttributionTag->activeSelf());
    // TextStrings is one shared instance, so English is put back for the tests that run after this
    // one.
    TextStrings::Instance()->Initialize("EN");
}

// ---- the store link -----------------------------------------------------------------------------------------

TEST(StoreLink, CarriesThePromotedPackageAndOurReferrerEncodedOnce) {
    // %3D and %26 are the encoded = and &, so the referrer stays a single query value and its own
    // utm fields do not split into parameters of the link. Encoding twice would turn %3D into
    // %253D.
    EXPECT_EQ(CrossPromoUI::GetStoreUrl("market://details", "com.tivarquel.garden", OWN),
              "market://details?id=com.tivarquel.garden&referrer=utm_source%3Dtivarquel%26utm_medium%3Dinappcross"
              "%26utm_campaign%3Dcom.tivarquel.Plinkory");
}

struct PackageCase {
    std::string name;
    std::string package;
    friend void PrintTo(const PackageCase& c, std::ostream* os) { *os << c.name; }
};

class StoreLinkRefusalTest : public ::testing::TestWithParam<PackageCase> {};

TEST_P(StoreLinkRefusalTest, APackageIdThatIsNoPackageIdGetsNoLink) {
    // The bad id is tried as the promoted game and then as our own, each time beside a valid one,
    // so both arguments are shown to be checked.
    EXPECT_EQ(CrossPromoUI::GetStoreUrl("market://details", GetParam().package, OWN), "");
    EXPECT_EQ(CrossPromoUI::GetStoreUrl("market://details", OWN, GetParam().package), "");
}

INSTANTIATE_TEST_SUITE_P(Packages, StoreLinkRefusalTest,
                         ::testing::Values(PackageCase{"Empty", ""}, PackageCase{"Ampersand", "com.a&id=evil"},
                                           PackageCase{"Space", "com.a b"}, PackageCase{"Slash", "com/a"},
                                           PackageCase{"Percent", "com.a%26x"}, PackageCase{"Hash", "com.a#x"},
                                           PackageCase{"NonAscii", "com.\xc3\xa9t\xc3\xa9"},
                                           PackageCase{"TooLong", std::string(300, 'a')}),
                         testsupport::CaseName());

struct OpenCase {
    std::string name;
    bool online;
    bool storeApp;
    std::string webPage;
    std::string opened;  // "" for nothing
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class OpenAppTest : public PromoScreensTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenAppTest, OpensTheStoreAppOrTheWebPageAndNothingOffline) {
    const OpenCase& c = GetParam();
    auto setting = std::make_unique<Zorv::CrossPromoSetting>();
    setting->webStoreDetailsUrl = c.webPage;
    // Ownership passes to CrossPromoSetting; the fixture's destructor clears the replacement with
    // a null pointer.
    Zorv::CrossPromoSetting::UseForTests(std::move(setting));
    browser->storeApp = c.storeApp;
    ListTheGame();
    Progress(30, 0);
    LoadMap();
    Panel()->Show(*AppInstallChecker::Instance()->GetAppToPromote());
    // Switched after the panel is up, so the connection matters for the click alone and not for
    // loading the map or showing the panel.
    SetOnline(c.online);
    Panel()->Click();
    host.Step(60);
    const std::string referrer =
        "?id=com.tivarquel.garden&referrer=utm_source%3Dtivarquel%26utm_medium%3Dinappcross%26utm_campaign%3D" +
        std::string(OWN);
    // Nothing may open offline, with a plain http page or with no page, even though in the last
    // two the panel still closes.
    if (c.opened.empty()) {
        EXPECT_TRUE(browser->opened.empty());
    } else {
        ASSERT_EQ(browser->opened.size(), 1u);
        EXPECT_EQ(browser->opened[0], c.opened + referrer);
    }
    // Offline the panel stays open behind the no-internet dialog; otherwise it closes.
    EXPECT_EQ(Panel()->gameObject()->activeSelf(), !c.online);
}

// StoreApp also has a web page set, so it shows that the app is preferred. Offline has a store
// app, so the missing connection alone stops it.
INSTANTIATE_TEST_SUITE_P(
    Links, OpenAppTest,
    ::testing::Values(OpenCase{"StoreApp", true, true, "https://play.google.com/store/apps/details",
                               "market://details"},
                      OpenCase{"WebFallback", true, false, "https://play.google.com/store/apps/details",
                               "https://play.google.com/store/apps/details"},
                      OpenCase{"PlainHttpPageRefused", true, false, "http://play.example.com/details", ""},
                      OpenCase{"NoPage", true, false, "", ""},
                      OpenCase{"Offline", false, true, "https://play.google.com/store/apps/details", ""}),
    testsupport::CaseName());

}  // namespace
}  // namespace crosspromo_test
