// The network-corrected clock against loopback time sites: the "Date" parse, the measured offset, the retry waits
// and the site rotation, the in-flight guard, resume, and the offline configuration.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NetFixture.h"
#include "Scripts/TesterTool/TestLevels.h"
#include "TimeSites.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvTime.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "support/ParamNames.h"

using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::TimeSpan;
using Zorv::ZorvReachability;

namespace {

// The quoted GMT is literal text, so the argument must already be in UTC. The text stops at whole
// seconds; a fraction in the date would be lost and would show up in the measured offset.
std::string Rfc1123(const DateTime& utc) { return utc.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"); }

// ---- the strict "Date" parse (no frames needed) ----------------------------------------------------------

struct DateCase {
    const char* name;
    const char* text;
    bool ok;
    // Compared only when ok is true, so the refused cases leave it at its default.
    DateTime expected;
};

// A plain value-parameterized fixture: the parse needs neither frames nor sites, so these cases
// stay off the network fixture.
class DateHeaderParse : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateHeaderParse, ReadsOnlyTheExactForm) {
    // Must exist before the parse, because both branches below judge what the parse logged.
    foundation_test::LogRecorder log;
    const DateCase& c = GetParam();
    // Starts at a real date, so that a refused parse has to overwrite it to pass the MinValue
    // check below.
    DateTime date = DateTime(2000, 1, 1);
    EXPECT_EQ(ZorvUnbiasedTime::TryGetDate(c.text, date), c.ok) << c.text;
    if (c.ok) {
        // The expected dates are built without a kind and DateTime equality looks at ticks alone,
        // so the ticks and the kind are checked apart.
        EXPECT_EQ(date.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
        EXPECT_TRUE(log.Errors().empty());
    } else {
        // A refused text resets the output to MinValue. DateTime::TryParseIso differs here: it
        // leaves its output as it was.
        EXPECT_EQ(date, DateTime::MinValue) << c.text;
        ASSERT_EQ(log.Errors().size(), 1u) << c.text;
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(log.Errors()[0].rfind("Error while parsing date: ", 0), 0u);
    }
}

// Spaces after the zone are tolerated, but the letter case, the separators and the zone text must
// match exactly. The field ranges are checked as well: 30 February, hour 24 and minute 60 are
// refused although their digits are well formed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateHeaderParse,
    ::testing::Values(DateCase{"Rfc1123", "Sun, 06 Nov 1994 08:49:37 GMT", true, DateTime(1994, 11, 6, 8, 49, 37)},
                      DateCase{"January2024", "Tue, 02 Jan 2024 03:04:05 GMT", true, DateTime(2024, 1, 2, 3, 4, 5)},
                      DateCase{"LeapDayTrailingSpaces", "Thu, 29 Feb 2024 23:59:59 GMT  ", true,
                               DateTime(2024, 2, 29, 23, 59, 59)},
                      // Upper-case month: not a date in January, a failed measurement.
                      DateCase{"UpperCaseMonth", "Sun, 06 NOV 1994 08:49:37 GMT", false, {}},
                      DateCase{"ShortZone", "Sun, 06 Nov 1994 08:49:37 GM", false, {}},
                      DateCase{"NoZone", "Sun, 06 Nov 1994 08:49:37", false, {}},
                      DateCase{"UtcZone", "Sun, 06 Nov 1994 08:49:37 UTC", false, {}},
                      DateCase{"ZoneOffset", "Sun, 06 Nov 1994 08:49:37 GMT+1", false, {}},
                      DateCase{"LetterInDay", "Sun, 0x Nov 1994 08:49:37 GMT", false, {}},
                      DateCase{"ColonInYear", "Sun, 06 Nov 19:4 08:49:37 GMT", false, {}},
                      DateCase{"DashedDate", "Sun, 06-Nov-1994 08:49:37 GMT", false, {}},
                      DateCase{"Feb30", "Fri, 30 Feb 2024 10:00:00 GMT", false, {}},
                      DateCase{"Hour24", "Fri, 01 Mar 2024 24:00:00 GMT", false, {}},
                      DateCase{"Minute60", "Fri, 01 Mar 2024 10:60:00 GMT", false, {}},
                      DateCase{"Empty", "", false, {}}),
    testsupport::CaseName{});

// A tick is 100 ns, so 25,000 ticks are 2.5 ms. Rounding halves to even gives 2, where rounding
// halves up would give 3.
TEST(ZorvTimeUnix, ConvertsMilliseconds) {
    EXPECT_EQ(Zorv::ZorvTime::FromUnixTime(0).Ticks(), DateTime(1970, 1, 1).Ticks());
    EXPECT_EQ(Zorv::ZorvTime::FromUnixTime(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Zorv::ZorvTime::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc)), 1000.0);
    // Halves to even.
    EXPECT_EQ(Zorv::ZorvTime::ToUnixTime(DateTime::FromTicks(DateTime::UnixEpochTicks + 25'000, DateTimeKind::Utc)),
              2.0);
}

// ---- the clock with frames ---------------------------------------------------------------------------------

class UnbiasedTimeTest : public net_test::NetFixture {
protected:
    // One matching log entry and the RealNow() value when it was logged. The tests subtract these
    // times from each other and from the clock's nextHit, so both must stay on the same time base.
    struct Mark {
        std::string text;
        float at;
    };

    // The listener goes in before the clock is fetched, so that nothing the clock logs from its
    // first request on is missed. It sorts entries by their text: a finished attempt, good or bad,
    // goes to outcomes and the announcement of a request goes to sends. Rewording one of those log
    // messages would make the waits below run out.
    UnbiasedTimeTest() {
        listener_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            const std::string& t = entry.text;
            if (t.find("Failed to get timeoffset at ") != std::string::npos ||
                t.find("@@@@@SUCCESS") != std::string::npos) {
                outcomes.push_back({t, RealNow()});
            } else if (t.find("$$$$$$$ PingTimeServerNow") != std::string::npos) {
                sends.push_back({t, RealNow()});
            }
        });
        // A fatal ASSERT cannot be used in a constructor, because it returns from the function,
        // hence EXPECT.
        EXPECT_TRUE(sites.Start());
        ZorvReachability::Instance();
        clock = ZorvUnbiasedTime::Instance();
    }
    // The listener captures this, so it has to be removed before outcomes and sends are destroyed.
    // The TestLevels switches are static and would otherwise carry over into the next test.
    ~UnbiasedTimeTest() override {
        // Closing the client's connections first lets the sites stop without waiting out keep-alive.
        engine::Http::Shutdown();
        engine::Log::RemoveListener(listener_);
        TestLevels::IS_DEVICE_TIME = false;
        TestLevels::UseOffset = false;
        TestLevels::OffsetToUse = TimeSpan::Zero;
    }

    /// A "Date" that puts the device clock `ahead` seconds ahead of the site.
    std::string DateBehind(double ahead) { return Rfc1123(DateTime::UtcNow().AddSeconds(-ahead)); }
    // The count is the total since the test began, not the number of new outcomes. The limit is
    // the given time in frames plus 600 spare frames for the loopback exchange. Stepping ends once
    // the count is reached, so callers can check the state that the outcome left behind.
    bool WaitForOutcome(size_t count, double seconds) {
        return StepUntil([&] { return outcomes.size() >= count; }, static_cast<int>(seconds * FPS) + 600);
    }

    net_test::TimeSites sites;
    // Not owned by the fixture. The last test destroys the object behind it, after which this
    // pointer must not be used.
    ZorvUnbiasedTime* clock = nullptr;
    // Index i holds the end of the i-th attempt, and the same index in sends holds its start as
    // long as requests do not overlap.
    std::vector<Mark> outcomes;
    std::vector<Mark> sends;

private:
    int listener_ = 0;
};

// The device clock stands at 12:00 UTC and the site serves 11:00, so the offset is +3600 s. A
// positive offset means that the device is ahead, and corrected time is device time minus the
// offset.
TEST_F(UnbiasedTimeTest, OffsetIsDeviceTimeMinusTheServedDate) {
    sites.Set("good", {200, DateBehind(3600)});
    clock->TIME_SERVER = {sites.Url("good")};
    ASSERT_TRUE(WaitForOutcome(1, 2));

    EXPECT_TRUE(ZorvUnbiasedTime::IsNetworkTimeUpdated());
    EXPECT_FLOAT_EQ(clock->ntpTimeOffset, 3600.0f);
    // Exact tick equality is possible because the fixture's wall clock stands still between the
    // two reads.
    EXPECT_EQ(ZorvUnbiasedTime::Now().Ticks(), DateTime::Now().AddHours(-1).Ticks());
    EXPECT_EQ(ZorvUnbiasedTime::UtcNow().Ticks(), DateTime::UtcNow().AddHours(-1).Ticks());
    // Today is the device's midnight shifted by the offset, so here it reads 23:00 of the day
    // before and not a midnight.
    EXPECT_EQ(ZorvUnbiasedTime::Today().Ticks(), DateTime::Today().AddHours(-1).Ticks());
    // 3600 s are 1/24 of a day, 0.0417, which is reported rounded to two decimals.
    EXPECT_FLOAT_EQ(ZorvUnbiasedTime::DaysMyClockIsAhead(), 0.04f);
    EXPECT_EQ(ZorvUnbiasedTime::UtcIsoString(), "2024-03-10T11:00:00");
    EXPECT_EQ(ZorvReachability::Instance()->pingStatus, ZorvReachability::InternetStatus::Online);
    // An empty value means that no request is in flight.
    EXPECT_FALSE(clock->updateProgressStartTime.has_value());
    EXPECT_NEAR(clock->nextHit - outcomes[0].at, 200.0f, 1e-3);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "[1]@@@@@SUCCESS: ValidNetworkTime:3/10/2024 11:00:00 AM at " +
                                                    sites.Url("good")),
              1);

    // A device clock moved while running moves the corrected clock by the same amount until the next success.
    Advance(std::chrono::hours(5));
    // The stored offset is a difference and not a point in time. After the five-hour jump the
    // device reads 17:00 and the corrected clock 16:00.
    EXPECT_EQ(ZorvUnbiasedTime::UtcNow().Ticks(), DateTime::UtcNow().AddHours(-1).Ticks());
}

// Both limits are exclusive: midnight of 1 January 2020 is refused and one second later is
// accepted, while midnight of 1 January 2200 is refused again. An absent time counts as invalid
// too.
TEST_F(UnbiasedTimeTest, NetworkTimeMustLieStrictlyBetween2020And2200) {
    EXPECT_FALSE(clock->IsValidNetworkTime(std::nullopt));
    EXPECT_FALSE(clock->IsValidNetworkTime(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc)));
    EXPECT_TRUE(clock->IsValidNetworkTime(DateTime(2020, 1, 1, 0, 0, 1, DateTimeKind::Utc)));
    EXPECT_TRUE(clock->IsValidNetworkTime(DateTime(2199, 12, 31, 23, 59, 59, DateTimeKind::Local)));
    EXPECT_FALSE(clock->IsValidNetworkTime(DateTime(2200, 1, 1, 0, 0, 0)));

    // The example of the RFC parses, and is then refused as a measurement.
    sites.Set("old", {200, "Sun, 06 Nov 1994 08:49:37 GMT"});
    clock->TIME_SERVER = {sites.Url("old")};
    ASSERT_TRUE(WaitForOutcome(1, 2));
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Date is not valid in header at " + sites.Url("old")), 1);
    // A date that parses but lies out of range counts as a failure, just like an HTTP error.
    EXPECT_EQ(clock->errCount, 1);
}

// Three layers are checked in order of precedence. The network offset applies to all reads, the
// tester offset is added on top for Now and UtcNow but not for Today, and IS_DEVICE_TIME overrides
// both.
TEST_F(UnbiasedTimeTest, TesterSwitchesShiftNowButNotToday) {
    // The served date is 120 s later than the device, so the offset is -120 and subtracting it
    // moves the corrected time forward.
    sites.Set("good", {200, DateBehind(-120)});  // the device is two minutes behind
    clock->TIME_SERVER = {sites.Url("good")};
    ASSERT_TRUE(WaitForOutcome(1, 2));
    EXPECT_EQ(ZorvUnbiasedTime::Now().Ticks(), DateTime::Now().AddSeconds(120).Ticks());

    TestLevels::UseOffset = true;
    TestLevels::OffsetToUse = TimeSpan::FromDays(1);
    EXPECT_EQ(ZorvUnbiasedTime::Now().Ticks(), DateTime::Now().AddSeconds(120).AddDays(1).Ticks());
    EXPECT_EQ(ZorvUnbiasedTime::UtcNow().Ticks(), DateTime::UtcNow().AddSeconds(120).AddDays(1).Ticks());
    EXPECT_EQ(ZorvUnbiasedTime::Today().Ticks(), DateTime::Today().AddSeconds(120).Ticks());

    // UseOffset is still on at this point, which shows that the device-time switch wins over the
    // tester offset as well.
    TestLevels::IS_DEVICE_TIME = true;
    EXPECT_EQ(ZorvUnbiasedTime::Now().Ticks(), DateTime::Now().Ticks());
    EXPECT_EQ(ZorvUnbiasedTime::Today().Ticks(), DateTime::Today().Ticks());
}

// Seven attempts over five sites. The wait grows with the total number of failures, and the site
// index moves on after a failure and wraps from e back to a.
TEST_F(UnbiasedTimeTest, FailuresWaitTenTwentyFiftyHundredThenTwoHundredAndRotateOnFailureOnly) {
    sites.Set("a", {500, ""});
    sites.Set("b", {200, ""});
    sites.Set("c", {200, DateBehind(30)});
    sites.Set("d", {200, "Sun, 06 NOV 2024 08:49:37 GMT"});
    sites.Set("e", {404, ""});
    clock->TIME_SERVER = {sites.Url("a"), sites.Url("b"), sites.Url("c"), sites.Url("d"), sites.Url("e")};

    // The site that must be hit, the wait after its outcome, and the warning text that precedes
    // the site's address. The reason stays empty for a success.
    struct Step {
        const char* site;
        float wait;
        bool success;
        const char* reason;
    };
    // The third failure, on c, waits 50 s and not 10 s although a success came just before it,
    // because the success left the count at 2.
    const std::vector<Step> expected = {
        {"a", 10, false, "ZorvUnbiasedTime.Response has error:InternalServerError at "},
        {"b", 20, false, "ZorvUnbiasedTime.Can't find Date response header value at "},
        {"c", 200, true, ""},  // a success keeps the site and does not reset the failure count
        {"c", 50, false, "ZorvUnbiasedTime.Response has error:ServiceUnavailable at "},
        {"d", 100, false, "Couldn't parse Date response header value: Sun, 06 NOV 2024 08:49:37 GMT at "},
        {"e", 200, false, "ZorvUnbiasedTime.Response has error:NotFound at "},
        {"a", 200, false, "ZorvUnbiasedTime.Response has error:InternalServerError at "},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const Step& step = expected[i];
        SCOPED_TRACE(std::to_string(i) + ": " + step.site);
        // 210 s covers the longest wait of 200 s.
        ASSERT_TRUE(WaitForOutcome(i + 1, 210));
        EXPECT_EQ(sites.Hits().back(), step.site);
        EXPECT_NEAR(clock->nextHit - outcomes[i].at, step.wait, 1e-3);
        EXPECT_EQ(clock->isNetworkTimeUpdated, step.success);
        EXPECT_EQ(ZorvReachability::Instance()->pingStatus, step.success ? ZorvReachability::InternetStatus::Online
                                                                           : ZorvReachability::InternetStatus::Offline);
        if (step.success) {
            EXPECT_NEAR(clock->ntpTimeOffset, 30.0f, 1e-3);
            // Changed right after the success, well before the next request. The same site then
            // answers with an error, which shows that a success does not rotate.
            sites.Set("c", {503, ""});
        } else {
            // A failure drops the offset to zero. In the step after the success on c, this
            // discards the 30 s just measured and returns to device time.
            EXPECT_EQ(clock->ntpTimeOffset, 0.0f);
            // The count runs over the whole log. The last step repeats the failure of a with the
            // same text, so it finds two entries.
            EXPECT_EQ(Count(engine::LogLevel::Warning, std::string(step.reason) + sites.Url(step.site)), i == 6 ? 2 : 1);
            EXPECT_NE(outcomes[i].text.find(sites.Url(step.site)), std::string::npos);
        }
        // The tick sends the next request in the first half-second tick after the wait.
        if (i > 0) {
            // The wait runs from the end of one attempt to the start of the next. The upper bound
            // adds 0.6 s for the half-second tick and a little slack.
            float gap = sends[i].at - outcomes[i - 1].at;
            EXPECT_GE(gap, expected[i - 1].wait);
            EXPECT_LE(gap, expected[i - 1].wait + 0.6f);
        }
    }
    // Six failures in seven attempts; the success in between neither adds to the count nor clears
    // it.
    EXPECT_EQ(clock->errCount, 6);
    // Only the reply of d reaches the parser with bad text. The missing header of b is reported
    // before any parsing, so it logs no error.
    EXPECT_EQ(Count(engine::LogLevel::Error, "Error while parsing date: "), 1);
}

TEST_F(UnbiasedTimeTest, ARequestInFlightForLessThanTwelveSecondsIsNotRepeated) {
    // The third value holds the reply back until Release, which keeps the request in flight.
    sites.Set("slow", {200, DateBehind(0), true});
    clock->TIME_SERVER = {sites.Url("slow")};
    host().Step();  // the first frame sends the forced request
    ASSERT_EQ(clock->pingCount, 1);
    ASSERT_TRUE(clock->updateProgressStartTime.has_value());

    const float started = *clock->updateProgressStartTime;
    StepSeconds(5);
    clock->PingTimeServerNow(false);
    EXPECT_EQ(clock->pingCount, 1);
    StepSeconds(6);  // 11 s: still within the time-out and its 2 s of grace
    ASSERT_NEAR(RealNow() - started, 11.0f, 0.05f);
    clock->PingTimeServerNow(false);
    EXPECT_EQ(clock->pingCount, 1);
    // 5 + 6 + 2 s passes the 12 s limit, so an unforced request goes out even though the first was
    // not answered.
    StepSeconds(2);  // 13 s
    clock->PingTimeServerNow(false);
    EXPECT_EQ(clock->pingCount, 2);
    clock->PingTimeServerNow(true);  // a forced request is never held back
    EXPECT_EQ(clock->pingCount, 3);

    sites.Release();
    // Three requests went out, so three outcomes are due. However they overlap, the in-flight mark
    // must be clear at the end.
    ASSERT_TRUE(WaitForOutcome(3, 2));
    EXPECT_FALSE(clock->updateProgressStartTime.has_value());
    EXPECT_TRUE(clock->isNetworkTimeUpdated);
}

// The first request fails on bad and rotates to good, which answers after the 10 s wait. This
// gives the resume a failure count, a site index and an offset to act on.
TEST_F(UnbiasedTimeTest, ResumeRestartsWithAForcedRequestAndKeepsTheOffsetUntilItEnds) {
    sites.Set("good", {200, DateBehind(600)});
    sites.Set("bad", {500, ""});
    clock->TIME_SERVER = {sites.Url("bad"), sites.Url("good")};
    ASSERT_TRUE(WaitForOutcome(1, 2));
    ASSERT_TRUE(WaitForOutcome(2, 12));
    ASSERT_EQ(clock->errCount, 1);
    ASSERT_NEAR(clock->ntpTimeOffset, 600.0f, 1e-3);

    // The reply is held so that the state between the resumed request and its answer can be
    // checked.
    sites.Set("good", {200, DateBehind(900), true});
    host().FocusLost();
    host().Step();
    host().FocusGained();
    host().Step();
    // Two requests came before. The third goes out at once, although the 200 s wait after the
    // success has hardly begun.
    EXPECT_EQ(clock->pingCount, 3);
    // Resuming clears the failure count, which a success does not do.
    EXPECT_EQ(clock->errCount, 0);
    // The flag drops while the offset stays, so a false flag does not imply an offset of zero.
    EXPECT_FALSE(clock->isNetworkTimeUpdated);
    EXPECT_NEAR(clock->ntpTimeOffset, 600.0f, 1e-3);  // in force until the new request ends
    sites.Release();
    ASSERT_TRUE(WaitForOutcome(3, 2));
    EXPECT_EQ(sites.Hits().back(), "good");  // the site that last answered
    EXPECT_NEAR(clock->ntpTimeOffset, 900.0f, 1e-3);
}

TEST_F(UnbiasedTimeTest, WithoutSitesTheDeviceClockIsUsedQuietly) {
    clock->TIME_SERVER.clear();
    StepSeconds(40);
    EXPECT_EQ(clock->pingCount, 0);
    // Each attempt without a site counts as a failure and follows the usual waits. The next one
    // would come at 80 s, beyond the 40 s stepped here.
    EXPECT_EQ(clock->errCount, 3);  // at 0 s, 10 s and 30 s
    EXPECT_EQ(ZorvUnbiasedTime::Now(), DateTime::Now());
    EXPECT_TRUE(ZorvReachability::IsOffline());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty() ||
                Count(engine::LogLevel::Warning, "InternetNotAvailable") ==
                    static_cast<int>(log.Texts(engine::LogLevel::Warning).size()));
    EXPECT_TRUE(log.Errors().empty());
    // Three attempts were made, but the message appears once.
    EXPECT_EQ(Count(engine::LogLevel::Info, "no time site is configured"), 1);
}

TEST_F(UnbiasedTimeTest, BackendRepliesCanSetTheOffsetButTheirFailuresAreIgnored) {
    clock->TIME_SERVER.clear();
    // The first frame makes its own failed attempt, so the baseline count must be read after it.
    host().Step();
    int errors = clock->errCount;
    engine::HttpReply failed;
    failed.error = "HTTP 500";
    // The reply is handed over directly, without a request. Unlike a failed time site, a failed
    // backend reply leaves the count alone.
    clock->GotResponseFromDravikServer(failed, "https://backend.example");
    EXPECT_EQ(clock->errCount, errors);

    engine::HttpReply ok;
    ok.success = true;
    ok.status = 200;
    ok.headers["date"] = DateBehind(42);
    clock->GotResponseFromDravikServer(ok, "https://backend.example");
    // The offset is taken although no time site is configured.
    EXPECT_NEAR(clock->ntpTimeOffset, 42.0f, 1e-3);
    EXPECT_TRUE(clock->isNetworkTimeUpdated);
}

TEST_F(UnbiasedTimeTest, StaticReadsWithoutTheClockGiveTheDeviceTime) {
    EXPECT_EQ(ZorvUnbiasedTime::GetNtpTimeOffset(), 0.0f);
    // Set directly on the object, so the static reads are tested without any measurement.
    clock->ntpTimeOffset = 60.0f;
    EXPECT_EQ(ZorvUnbiasedTime::Now().Ticks(), DateTime::Now().AddSeconds(-60).Ticks());
    // From here on the static functions have no object to ask and must fall back to device time
    // with the updated flag false.
    engine::Object::DestroyImmediate(clock->gameObject());
    EXPECT_FALSE(ZorvUnbiasedTime::HasInstance());
    EXPECT_EQ(ZorvUnbiasedTime::Now(), DateTime::Now());
    EXPECT_FALSE(ZorvUnbiasedTime::IsNetworkTimeUpdated());
}

}  // namespace
