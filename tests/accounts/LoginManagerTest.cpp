// The game-service sign-in policy: the automatic sign-in rule, the sign-out count across sign-ins and sign-outs, the
// validity of a Google login, and the platform friends cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "AccountsFixture.h"
#include "Marrowby/LoginManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

// Checks when LoginManager signs in by itself and what it remembers afterwards. The central state
// is one stored number: 0 before any sign-in, -1 after a successful one, and the count of
// sign-outs when positive. A test sets up the player, the prefs or the platform flavour, calls
// Initialize, Connect or Disconnect, steps time and then reads prefs, log and events. The rest
// follows the friends list from its delayed load through its cache to the next sign-in, and the
// stored install and activity times.
class LoginManagerTest : public AccountsFixture {
protected:
    LoginManagerTest() {
        platform::GameServicePlayer player;
        player.id = "g-42";
        player.userName = "Kim";
        player.idToken = "id-token-secret-9";
        games->player = player;
    }
    ~LoginManagerTest() override {
        // A test may have switched the static platform flavour to Amazon, so it is put back for
        // whatever runs next.
        Zorv::ZorvLibSetting::setAndroidPlatform(Zorv::ZorvLibSetting::AndroidPlatform::GOOGLE);
        Zorv::ZorvLibSetting::Reload();
    }
    static LoginManager& Login() { return *LoginManager::Instance(); }
    // Reads the stored number directly, so the tests see what the next start would find and not
    // just the manager's copy.
    static int NoLogin() { return engine::PlayerPrefs::GetInt(LoginManager::ppKey, 0); }
};

// One row gives the stored number, the day count and the flavour, then whether an automatic
// sign-in is expected.
struct AutoConnectCase {
    const char* name;
    int noLogin;
    int64_t uniqueDays;
    bool amazon;
    bool connects;
};

class AutoConnectTest : public LoginManagerTest, public ::testing::WithParamInterface<AutoConnectCase> {};

// Off Android the limit is two sign-outs; the Amazon flavour never signs in by itself.
TEST_P(AutoConnectTest, SignsInByItselfBelowTheSignOutLimitOrOnEverySeventhDay) {
    const AutoConnectCase& c = GetParam();
    // The number, the day count and the flavour are all in place before Initialize, because the
    // decision is taken there.
    engine::PlayerPrefs::SetInt(LoginManager::ppKey, c.noLogin);
    Zorv::LocalAnalytics::Instance()->LocalData().NumUniqueDays = c.uniqueDays;
    if (c.amazon) Zorv::ZorvLibSetting::setAndroidPlatform(Zorv::ZorvLibSetting::AndroidPlatform::AMAZON);
    Login().Initialize();
    EXPECT_EQ(Count("Connecting to game service"), c.connects ? 1 : 0);
    // The refusal line opens with the enabled state as text. Two sign-outs on day 3 give True,
    // then the sentence ending in declined 2 times; on Amazon it opens with False.
    const std::string declined = std::string(c.amazon ? "False" : "True") +
                                 " Cannot auto connect, player have declined " + std::to_string(c.noLogin) + " times";
    EXPECT_EQ(Count(declined), c.connects ? 0 : 1);
    // The stored number is taken over in either case, including the -1 of a signed-in player.
    EXPECT_EQ(Login().disconnectCount, c.noLogin);
    EXPECT_EQ(LoginManager::IsEnabled(), !c.amazon);
}

// With five sign-outs day 13 is refused, as 13 leaves 6 when divided by 7, while day 14 divides
// evenly and connects. Amazon is refused even where both rules would allow it, as with -1 on day
// 14.
INSTANTIATE_TEST_SUITE_P(Cases, AutoConnectTest,
                         ::testing::Values(AutoConnectCase{"never signed in", 0, 1, false, true},
                                           AutoConnectCase{"one sign out", 1, 3, false, true},
                                           AutoConnectCase{"signed in", -1, 3, false, true},
                                           AutoConnectCase{"two sign outs day 3", 2, 3, false, false},
                                           AutoConnectCase{"two sign outs day 7", 2, 7, false, true},
                                           AutoConnectCase{"five sign outs day 13", 5, 13, false, false},
                                           AutoConnectCase{"five sign outs day 14", 5, 14, false, true},
                                           AutoConnectCase{"amazon never signed in", 0, 7, true, false},
                                           AutoConnectCase{"amazon signed in", -1, 14, true, false}),
                         testsupport::CaseName());

TEST_F(LoginManagerTest, TheSignOutCountFollowsEverySignInAndSignOut) {
    Login().Connect();
    StepSeconds(0.2);
    EXPECT_TRUE(LoginManager::IsConnected());
    EXPECT_EQ(NoLogin(), -1);
    EXPECT_EQ(Count("Google Finished"), 1);
    // The handler is taken off once the sign-in has succeeded, so a later connect event from
    // elsewhere is not counted here.
    EXPECT_FALSE(Zorv::ZorvGameServiceManager::OnPlayerConnected.Has(&Login())) << "one outcome per Connect";
    EXPECT_TRUE(Zorv::ZorvPlayerPrefs::GetBool(std::string(ZorvLoginReporter::PP_KEY_LOGIN_PRE) + "Google", false))
        << "the first sign-in is reported";

    Login().Disconnect();
    // The first sign-out after a sign-in goes from -1 straight to 1 and does not pass through 0,
    // which would read as never signed in.
    EXPECT_EQ(NoLogin(), 1);
    // A second call counts again although the player is already signed out, giving 2. The sign-in
    // further down sets the number back to -1, whatever the count was.
    Login().Disconnect();
    EXPECT_EQ(NoLogin(), 2);
    EXPECT_EQ(Count("Google Disconnected == NoLogin"), 2);

    Login().Connect();
    StepSeconds(0.2);
    EXPECT_EQ(NoLogin(), -1);
}

TEST_F(LoginManagerTest, AFailedSignInCountsNothingAndConnectingTwiceListensOnce) {
    games->player.reset();
    Login().Connect();
    Login().Connect();
    // Checked before any frame runs, while both attempts are still open. The manager registers
    // under its own address and is listed once, so one success would be handled once.
    EXPECT_EQ(Zorv::ZorvGameServiceManager::OnPlayerConnected.Count(), 1);
    StepSeconds(0.2);
    // A failed attempt is not a refusal by the player, so it does not bring the automatic sign-in
    // closer to its limit.
    EXPECT_EQ(NoLogin(), 0);
    EXPECT_FALSE(LoginManager::IsConnected());
    EXPECT_TRUE(Zorv::ZorvGameServiceManager::OnPlayerConnected.Has(&Login())) << "still waiting for an outcome";
}

TEST_F(LoginManagerTest, AGoogleLoginIsValidOnlyWithAnIdToken) {
    EXPECT_FALSE(LoginManager::IsValidGoogleLogin()) << "signed out";
    // The token is emptied before Connect, so the sign-in itself succeeds and the missing token is
    // the one thing that differs.
    games->player->idToken.clear();
    Login().Connect();
    StepSeconds(0.2);
    EXPECT_TRUE(LoginManager::IsConnected());
    EXPECT_EQ(LoginManager::UserId(), "g-42");
    EXPECT_FALSE(LoginManager::IsValidGoogleLogin()) << "connected, but the platform gave no id token";

    games->player->idToken = "id-token-secret-9";
    // Signs out and in again so that the new token is taken over by a fresh sign-in.
    Login().Disconnect();
    Login().Connect();
    StepSeconds(0.2);
    EXPECT_TRUE(LoginManager::IsValidGoogleLogin());
    EXPECT_EQ(Count("id-token-secret-9"), 0);
}

TEST_F(LoginManagerTest, TheDelayedFriendsLoadOnlyWarnsBecauseThePlatformHasNoLoader) {
    Login().Connect();
    // The load waits about ten seconds after the sign-in: nothing is logged at 9.0 seconds, and
    // the warning is there at 10.5.
    StepSeconds(9.0);
    EXPECT_EQ(Count("No Loading friend function available"), 0);
    StepSeconds(1.5);
    EXPECT_EQ(Count("No Loading friend function available"), 1);
    EXPECT_EQ(Count("Native Friends: "), 0);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(LoginManager::PP_KEY_NATIVE_FRIENDS)) << "the cache is never written";
    // The daily event is still ready because no list arrived; the attempt alone does not use it
    // up, so a later sign-in may try again.
    EXPECT_TRUE(Zorv::ZorvEventManager::Instance()->IsReady(LoginManager::EVENT_LOAD_NATIVE_FRIENDS, true));
}

TEST_F(LoginManagerTest, AFriendsListLoadedIsCachedForADayAndReadBackAtTheNextSignIn) {
    Login().Connect();
    // Goes past the delayed load first, so its one warning is already counted when the list is
    // handed in.
    StepSeconds(10.5);
    // A loader that answers, as a platform with one would.
    Zorv::ZorvGameServiceManager::Instance()->FriendsLoadedFromCache(std::vector<std::string>{"g-7", "g-8"});
    EXPECT_EQ(Count(R"(Native Friends: ["g-7","g-8"])"), 1);
    // Receiving the list is what uses up the daily event, and from here on the next sign-in reads
    // the cache.
    EXPECT_FALSE(Zorv::ZorvEventManager::Instance()->IsReady(LoginManager::EVENT_LOAD_NATIVE_FRIENDS, true));

    // Empties the list in memory, so the two ids found after the next sign-in can come only from
    // the stored text.
    Zorv::ZorvGameServiceManager::Instance()->friendsList.clear();
    Login().Disconnect();
    Login().Connect();
    StepSeconds(0.2);
    EXPECT_THAT(Zorv::ZorvGameServiceManager::Instance()->FriendsList(), ::testing::ElementsAre("g-7", "g-8"));
    // Steps past the ten-second delay again. The warning count staying at 1 shows that no second
    // load was started.
    StepSeconds(11.0);
    EXPECT_EQ(Count("No Loading friend function available"), 1) << "no second load within the day";
}

TEST_F(LoginManagerTest, AnUnreadableFriendsCacheKeepsTheListAndStillAnnouncesIt) {
    // Marks the daily event as used for 24 hours, so that the sign-in turns to the cache and meets
    // the broken text there.
    Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(LoginManager::EVENT_LOAD_NATIVE_FRIENDS, 24.0f);
    engine::ObscuredPrefs::SetString(LoginManager::PP_KEY_NATIVE_FRIENDS, "{not json");
    Zorv::ZorvGameServiceManager::Instance()->friendsList = {"g-1"};
    int announced = 0;
    Zorv::ZorvGameServiceManager::ActionFriendsListLoaded.Add(&announced, [&] { ++announced; });
    Login().Connect();
    StepSeconds(0.2);
    Zorv::ZorvGameServiceManager::ActionFriendsListLoaded.Remove(&announced);
    // The event fires although the cache could not be parsed and the list is unchanged, so
    // listeners must not read it as a sign of new data.
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(Zorv::ZorvGameServiceManager::Instance()->FriendsList(), ::testing::ElementsAre("g-1"));
}

TEST_F(LoginManagerTest, TheInstallDateIsKeptAndEverySaveStampsTheLastActivity) {
    // Fetches the manager for its side effect: the install time has to be set before it is read on
    // the next line.
    LoginManager::Instance();
    const Zorv::DateTime first = LoginManager::GameInstallTime();
    EXPECT_NE(first, Zorv::DateTime::MinValue);
    EXPECT_EQ(LoginManager::LastPlayerActivityTime(), Zorv::DateTime::MinValue);
    // Moves the clock so that an install time written anew would differ from the first one and be
    // noticed.
    engine::Clock::Advance(std::chrono::hours(5));
    // Switching the manager off and on again must neither renew the install time nor lose it.
    Login().SetEnabled(false);
    Login().SetEnabled(true);
    EXPECT_EQ(LoginManager::GameInstallTime(), first);
    Login().Save();
    // Exact equality holds because the test clock does not move between the save and this reading.
    // Before the save the value was MinValue, meaning no activity had been stored.
    EXPECT_EQ(LoginManager::LastPlayerActivityTime(), Zorv::DateTime::UtcNow());
    LoginManager::SetNumberOfDeadUserGiftsGiven(3);
    EXPECT_EQ(LoginManager::NumberOfDeadUserGiftsGiven(), 3);
}

}  // namespace
}  // namespace accounts_test
