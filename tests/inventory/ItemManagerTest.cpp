// The item store: a fresh install, what it reads back (and brings into range), gems that arrive later but are on
// disk at once, refused negative counts, infinite life, the cap, and the lives-full notification.
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "InventoryTestSupport.h"
#include "engine/PrefsTestSupport.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "engine/core/Clock.h"
#include "platform/notify/SandboxNotifications.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace inventory_test {
namespace {

using engine::LogLevel;
using engine::ObscuredPrefs;

// Drives the item store through its public calls and checks three views of the result: the static
// counts, the stored preferences and the recorded log. The store loads its stock when Items() is
// first called, so a test that needs stored values or wants to see the loading events must set
// them up before that call. Time passes in two ways: StepSeconds runs frames, which delayed gems
// need, and Advance moves the clock that infinite life and the refill timer are measured against.
// Listeners are attached to static events and removed by the test that added them.
class ItemManagerTest : public InventoryTest {
protected:
    ItemManager* Items() { return ItemManager::Instance(); }
};

TEST_F(ItemManagerTest, AFreshInstallHoldsNoGemsFourOfFourLivesNoSpinsAndEveryBoosterOnce) {
    int gemEvents = 0;
    int lifeEvents = 0;
    // Added before the first Items() call, because loading the stock raises each event once.
    ItemManager::GemsChanged.Add(this, [&] { ++gemEvents; });
    ItemManager::LifeChanged.Add(this, [&] { ++lifeEvents; });
    ItemManager* items = Items();
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_EQ(ItemManager::Lifes, 4);
    EXPECT_EQ(ItemManager::CapOfLife, 4);
    EXPECT_EQ(ItemManager::Spins, 0);
    EXPECT_TRUE(items->IsLifeFull());
    EXPECT_FALSE(items->HasInfiniteLife());
    EXPECT_EQ(gemEvents, 1);
    EXPECT_EQ(lifeEvents, 1);
    // Stored at once, but the cap only once it changes.
    EXPECT_EQ(ObscuredPrefs::GetInt("Gems", -1), 0);
    EXPECT_EQ(ObscuredPrefs::GetInt("Lifes", -1), 4);
    EXPECT_EQ(ObscuredPrefs::GetInt("Spins", -1), 0);
    EXPECT_FALSE(ObscuredPrefs::HasKey("CapOfLife"));
    // The refill is due at once with its 960 s period.
    EXPECT_FLOAT_EQ(Timers()->eventDict.at(ItemManager::EVENT_LIFE_TIMER).lifeTime, 960.0f);
    EXPECT_TRUE(Timers()->IsReady(ItemManager::EVENT_LIFE_TIMER, false));
    EXPECT_EQ(log.Count(LogLevel::Warning, "The value of life is: 4"), 1);

    BoostManager* boosts = BoostManager::Instance();
    for (BoostType kind : BoostManager::KINDS) EXPECT_EQ(boosts->GetBoostCount(kind), 1) << static_cast<int>(kind);
    // The events are static and the lambdas refer to local counters, so they must be removed
    // before those counters go out of scope.
    ItemManager::GemsChanged.Remove(this);
    ItemManager::LifeChanged.Remove(this);
}

TEST_F(ItemManagerTest, AStoredStockIsReadAndValuesOutOfRangeAreBroughtBackWithAWarning) {
    // A cap other than the default 4 shows which limit the lives are held to: 7 stored lives
    // become 5, the stored cap.
    ObscuredPrefs::SetInt("CapOfLife", 5);
    ObscuredPrefs::SetInt("Gems", -30);
    ObscuredPrefs::SetInt("Lifes", 7);
    ObscuredPrefs::SetInt("Spins", 2);
    Zorv::ZorvObscuredPrefs::SetDate("InfiniteLifeKey", ZorvUnbiasedTime::Now().AddHours(500));
    Items();
    EXPECT_EQ(ItemManager::CapOfLife, 5);
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_EQ(ItemManager::Lifes, 5);
    EXPECT_EQ(ItemManager::Spins, 2);
    // The corrected values are written back, so the next start does not meet the bad ones again.
    EXPECT_EQ(ObscuredPrefs::GetInt("Gems", -1), 0);
    EXPECT_EQ(ObscuredPrefs::GetInt("Lifes", -1), 5);
    // The stored end lies 500 hours ahead; what is left after loading is the 100 hour limit,
    // counted from now.
    EXPECT_NEAR(Items()->GetInfiniteTimeRemaining().TotalHours(), 100.0, 1e-6);
    EXPECT_EQ(log.Count(LogLevel::Warning, "stored gems -30 out of range; reading 0"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "stored lives 7 out of range; reading 5"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "beyond the 100 h limit"), 1);
}

TEST_F(ItemManagerTest, ATamperedGemValueReadsAsNoGemsWithAnErrorAndKeepsTheLives) {
    ObscuredPrefs::SetInt("Gems", 120);
    ObscuredPrefs::SetInt("Lifes", 2);
    // The store is closed while another connection edits its file, then opened again before
    // Items() reads from it. The inner braces end the raw connection's life before the reopening.
    engine::PlayerPrefs::Close();
    {
        // The player writes a number of his own over the sealed value.
        prefstest::RawDb db((host().DataDir() / engine::PlayerPrefs::FILE_NAME).string());
        db.Exec("UPDATE obscured_prefs SET value = 999999 WHERE key = 'Gems'");
    }
    ASSERT_TRUE(engine::PlayerPrefs::Open(host().DataDir().string()));
    Items();
    EXPECT_EQ(ItemManager::Gems, 0);
    // Values are checked one by one, so an unreadable gem count costs only the gems; the lives
    // stay at 2.
    EXPECT_EQ(ItemManager::Lifes, 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Gems\" failed to decrypt or authenticate"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "the stored gems are missing or unreadable; starting from 0"), 1);
    // The rejected number must not turn up in the log.
    EXPECT_FALSE(log.Contains("999999"));
}

TEST_F(ItemManagerTest, GrantedGemsArriveHalfASecondLaterWithTheirToastButAreOnDiskAtOnce) {
    ItemManager* items = Items();
    std::vector<Zorv::ZorvGoogleAnalytics::EventHit> hits;
    Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [&](const Zorv::ZorvGoogleAnalytics::EventHit& h) { hits.push_back(h); });
    int gemEvents = 0;
    ItemManager::GemsChanged.Add(this, [&] { ++gemEvents; });
    items->AddGems(5, ReasonLabel::AchievementBoxGift);
    // Gems has the spendable count, and the grant is held in PendingGems until it arrives. The
    // stored number already includes it (0 held + 5 pending), so loading the stock during the wait
    // would read 5.
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_EQ(items->PendingGems(), 5);
    EXPECT_EQ(ObscuredPrefs::GetInt("Gems"), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Adding Gems: 5"), 1);
    // The analytics event belongs to the arrival, not to the grant, so nothing has been sent yet.
    EXPECT_TRUE(hits.empty());
    StepSeconds(0.4);
    EXPECT_EQ(ItemManager::Gems, 0);
    // 0.4 s and 0.2 s make 0.6 s, just past the half second delay.
    StepSeconds(0.2);
    EXPECT_EQ(ItemManager::Gems, 5);
    EXPECT_EQ(items->PendingGems(), 0);
    EXPECT_EQ(gemEvents, 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].category, "Gems");
    EXPECT_EQ(hits[0].action, "Added");
    EXPECT_EQ(hits[0].label, std::optional<std::string>("AchievementBoxGift"));
    EXPECT_EQ(hits[0].value, std::optional<int>(5));
    Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this);
    ItemManager::GemsChanged.Remove(this);
}

TEST_F(ItemManagerTest, ASpendNeedsTheWholePriceAndIsReportedWithItsReason) {
    ItemManager* items = Items();
    items->SetGems(9);
    std::vector<int> spends;
    ItemManager::GemsSpend.Add(this, [&](int n) { spends.push_back(n); });
    int gemEvents = 0;
    ItemManager::GemsChanged.Add(this, [&] { ++gemEvents; });
    // One gem short refuses the whole spend: nothing is taken and no change event is raised.
    EXPECT_FALSE(items->TrySpendGems(10, ReasonLabel::ContinueBuy));
    EXPECT_EQ(ItemManager::Gems, 9);
    EXPECT_EQ(gemEvents, 0);
    items->SetGems(10);
    // Setting the stock can raise the event too, so the count starts again and covers only the
    // spend.
    gemEvents = 0;
    EXPECT_TRUE(items->TrySpendGems(10, "BombBoostBuy"));
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_EQ(gemEvents, 1);
    // Only the successful spend is reported, once and with its full price; the refused attempt
    // left no entry.
    EXPECT_EQ(spends, std::vector<int>{10});
    ItemManager::GemsSpend.Remove(this);
    ItemManager::GemsChanged.Remove(this);
}

struct RefusedCase {
    const char* name;
    // Runs the call under test on a prepared store; a row may check the call's return value
    // itself.
    std::function<void(ItemManager&)> call;
    const char* error;  ///< empty for a zero count: nothing logged
};

class RefusedCountTest : public ItemManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCountTest, NegativeCountsAreRefusedWithAnErrorAndZeroDoesNothing) {
    ItemManager* items = Items();
    // The starting stock leaves room both ways: 2 of 4 lives can rise or fall, so a wrongly
    // accepted count in either direction would show.
    items->SetGems(20);
    items->SpendLife(2);
    items->AddSpin(3, false);
    // The setup logs lines and raises events of its own. Clearing the log and adding the listeners
    // only now leaves just what the call under test causes.
    log.Clear();
    int events = 0;
    ItemManager::GemsChanged.Add(this, [&] { ++events; });
    ItemManager::LifeChanged.Add(this, [&] { ++events; });
    GetParam().call(*items);
    // Gems arrive half a second after a grant, so a second of frames would bring out a late one.
    // It is far too short for the 960 s refill to add a life.
    StepSeconds(1.0);
    EXPECT_EQ(ItemManager::Gems, 20);
    EXPECT_EQ(ItemManager::Lifes, 2);
    EXPECT_EQ(ItemManager::Spins, 3);
    EXPECT_EQ(ItemManager::CapOfLife, 4);
    EXPECT_FALSE(items->HasInfiniteLife());
    EXPECT_EQ(events, 0);
    // Looks at the first character of the expected text, so a row must give a string here and
    // never a null pointer.
    if (*GetParam().error) {
        EXPECT_EQ(log.Count(LogLevel::Error, GetParam().error), 1);
    } else {
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    }
    ItemManager::GemsChanged.Remove(this);
    ItemManager::LifeChanged.Remove(this);
}

// Zero and negative counts differ in the result as well as in the log: spending 0 gems succeeds
// and spending -5 fails. The rows cover gems, lives, spins, the cap and infinite life.
INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedCountTest,
    ::testing::Values(
        RefusedCase{"SpendMinusGems", [](ItemManager& i) { EXPECT_FALSE(i.TrySpendGems(-5, ReasonLabel::LifeBuy)); },
                    "TrySpendGems refused a negative count -5"},
        RefusedCase{"AddMinusGems", [](ItemManager& i) { i.AddGems(-5, ReasonLabel::Purchased); },
                    "AddGems refused a negative count -5"},
        RefusedCase{"AddMinusLives", [](ItemManager& i) { i.AddLife(-1, true, true); },
                    "AddLife refused a negative count -1"},
        RefusedCase{"SpendMinusLives", [](ItemManager& i) { i.SpendLife(-1); }, "SpendLife refused a negative count -1"},
        RefusedCase{"AddMinusSpins", [](ItemManager& i) { i.AddSpin(-2, false); }, "AddSpin refused a negative count -2"},
        RefusedCase{"SpendMinusSpins", [](ItemManager& i) { i.SpendSpin(-2); }, "SpendSpin refused a negative count -2"},
        RefusedCase{"MinusCap", [](ItemManager& i) { i.IncrementCapOfLife(-1, false); },
                    "IncrementCapOfLife refused a negative count -1"},
        RefusedCase{"MinusInfinite", [](ItemManager& i) { i.SetInfinite(-30.0f); }, "SetInfinite refused"},
        RefusedCase{"SpendZeroGems", [](ItemManager& i) { EXPECT_TRUE(i.TrySpendGems(0, ReasonLabel::LifeBuy)); }, ""},
        RefusedCase{"AddZeroGems", [](ItemManager& i) { i.AddGems(0, ReasonLabel::Purchased); }, ""},
        RefusedCase{"AddZeroLives", [](ItemManager& i) { i.AddLife(0, true, true); }, ""},
        RefusedCase{"SpendZeroLives", [](ItemManager& i) { i.SpendLife(0); }, ""},
        RefusedCase{"ZeroSpins", [](ItemManager& i) { i.AddSpin(0, true); }, ""},
        RefusedCase{"ZeroInfinite", [](ItemManager& i) { i.SetInfinite(0.0f); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemManagerTest, LivesAreSpentOnlyWhenHeldAndNeverWhileInfiniteLifeRuns) {
    ItemManager* items = Items();
    items->SpendLife(4);
    EXPECT_EQ(ItemManager::Lifes, 0);
    log.Clear();
    items->SpendLife(1);
    EXPECT_EQ(ItemManager::Lifes, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot spend life,no life"), 1);

    // Starting infinite life also refills the lives to the cap, from 0 to 4. A spend is then
    // ignored without an error, unlike the spend with no lives above.
    items->SetInfinite(60.0f);
    EXPECT_EQ(ItemManager::Lifes, 4);
    log.Clear();
    items->SpendLife(1);
    EXPECT_EQ(ItemManager::Lifes, 4);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

TEST_F(ItemManagerTest, InfiniteLifeExtendsFromItsEndUpToOneHundredHoursAndFillsTheLives) {
    ItemManager* items = Items();
    items->SpendLife(3);
    items->SetInfinite(60.0f);
    EXPECT_EQ(ItemManager::Lifes, 4);
    // A second hour is added to the end of the first, not counted from now, which leaves 120
    // minutes.
    items->SetInfinite(60.0f);
    EXPECT_NEAR(items->GetInfiniteTimeRemaining().TotalMinutes(), 120.0, 1e-6);
    // 120 + 7000 minutes would be about 118.7 hours, so the limit cuts it to 100.
    items->SetInfinite(7000.0f);
    EXPECT_NEAR(items->GetInfiniteTimeRemaining().TotalHours(), 100.0, 1e-6);
    // Far more minutes than a 64-bit count of milliseconds could hold; the result must still be
    // the limit and not an overflowed date.
    items->SetInfinite(1e30f);
    EXPECT_NEAR(items->GetInfiniteTimeRemaining().TotalHours(), 100.0, 1e-6);
    // The stored end and the one in memory must agree to the tick, or a restart would shift it.
    EXPECT_EQ(Zorv::ZorvObscuredPrefs::GetDate("InfiniteLifeKey").Ticks(), items->infiniteLifeTill.Ticks());

    Advance(100.0 * 3600.0 + 1.0);
    // One second past the end, infinite life is over and the time remaining goes below zero
    // instead of stopping there, so callers must allow for a negative span.
    EXPECT_FALSE(items->HasInfiniteLife());
    EXPECT_LT(items->GetInfiniteTimeRemaining().TotalSeconds(), 0.0);
}

TEST_F(ItemManagerTest, ALowerCapLowersTheLivesAtTheirNextReadingAndARaisedOneLeavesThem) {
    ItemManager* items = Items();
    items->SetTotalCapOfLife(3);
    // The static count still shows the old 4. GetLife is what brings it down to the cap, and it
    // stores the lowered number as well.
    EXPECT_EQ(ItemManager::Lifes, 4);
    EXPECT_EQ(items->GetLife(), 3);
    EXPECT_EQ(ObscuredPrefs::GetInt("Lifes"), 3);
    EXPECT_EQ(ObscuredPrefs::GetInt("CapOfLife"), 3);
    items->IncrementCapOfLife(2, false);
    EXPECT_EQ(ItemManager::CapOfLife, 5);
    // Raising the cap from 3 to 5 gives no lives, so the store is no longer full.
    EXPECT_EQ(ItemManager::Lifes, 3);
    EXPECT_FALSE(items->IsLifeFull());
}

TEST_F(ItemManagerTest, TheTimeToFullLivesCountsTheMissingPeriodsAndTheRunningOne) {
    ItemManager* items = Items();
    EXPECT_EQ(items->GetTimeToFullLife().TotalSeconds(), 0.0);
    items->SpendLife(1);  // from full: the timer starts, 960 s
    items->SpendLife(2);
    Advance(60.0);
    // With 1 of 4 lives left, three are missing: the running period has 960 - 60 = 900 s to go,
    // and two whole periods of 960 s follow, 2820 s in all.
    EXPECT_NEAR(items->GetTimeToFullLife().TotalSeconds(), 2 * 960.0 + 900.0, 1e-3);
}

TEST_F(ItemManagerTest, TheLivesFullNoticeIsAskedOnceTheLivesFallToOneOrNone) {
    Zorv::ZorvSetting::Instance()->Initialize();
    auto service = std::make_shared<platform::SandboxNotifications>();
    // The current service is shared static state. It is set before LocalNotifications is first
    // made and put back to null at the end of the test.
    platform::Notifications::SetCurrent(service);
    Zorv::LocalNotifications::Instance();
    // What the service holds: seconds until each notification fires, with its title.
    auto held = [&] {
        std::vector<std::pair<int64_t, std::string>> out;
        // The clock stands still unless the test moves it, so the seconds until each notice come
        // out exact.
        for (const auto& h : service->Held()) {
            out.emplace_back((h.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000, h.notification.title);
        }
        return out;
    };
    ItemManager* items = Items();
    items->SpendLife(2);
    // Two of four lives are left, which is still above the level at which a notice is asked for.
    EXPECT_TRUE(held().empty());
    items->SpendLife(1);  // 1 of 4
    using Held = std::vector<std::pair<int64_t, std::string>>;
    // Three missing lives at 960 s each make 2880 s. After the next spend four are missing, which
    // makes 3840 s, and the list must again hold a single entry.
    EXPECT_EQ(held(), (Held{{2880, "Life is full"}}));
    items->SpendLife(1);  // 0 of 4: the first goes, a later one comes
    EXPECT_EQ(held(), (Held{{3840, "Life is full"}}));
    items->FullLife();  // a rise moves nothing
    EXPECT_EQ(held().size(), 1u);

    // Switched off by the player: the old one is cancelled, no new one asked.
    Zorv::ZorvSetting::Instance()->userSetting()->lifeNotificationOn = false;
    // The refill brought the lives back to 4, so spending 3 leaves 1, a level that would ask for a
    // notice if the setting were on.
    items->SpendLife(3);
    EXPECT_TRUE(held().empty());
    platform::Notifications::SetCurrent(nullptr);
}

}  // namespace
}  // namespace inventory_test
