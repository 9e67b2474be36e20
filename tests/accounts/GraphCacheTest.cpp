// Cached graph requests: a reply is kept in the web cache for the hours asked, per method and query; failures are
// never kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountsFixture.h"
#include "ZorvLib/Core/WebCacher.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvFbAPI.h"

namespace accounts_test {
namespace {

// Sends graph requests through ZorvFbAPI and tells a cached reply from a fresh one by counting
// what the fake server received. The constructor logs in first and then clears the recorded
// requests, so the counts cover the test's own calls. Ask runs one request to its end, and the
// engine clock is moved by hand to let a cached reply expire.
class GraphCacheTest : public AccountsFixture {
protected:
    GraphCacheTest() {
        FacebookManager::Instance()->Login();
        StepSeconds(2.0);
        ClearRequests();
        rawReply = R"({"data":[]})";
    }
    /// Runs one cached request and frames until it answered.
    ZorvFbResult Ask(const std::string& method, double hours = 2.0) {
        std::vector<ZorvFbResult> heard;
        ZorvFbAPI::API(
            "/me/ids_for_business", method, [&](const ZorvFbResult& r) { heard.push_back(r); }, hours);
        // Steps one frame at a time and stops at the first answer, for at most 60 frames. If none
        // arrives the expectation below fails and a default result is returned, so front() is
        // never called on an empty list.
        for (int i = 0; i < 60 && heard.empty(); ++i) StepSeconds(1.0 / FPS);
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? ZorvFbResult() : heard.front();
    }
};

TEST_F(GraphCacheTest, ARepeatedRequestIsAnsweredFromTheCacheUntilItExpires) {
    EXPECT_TRUE(Ask("GET").IsSuccess);
    const ZorvFbResult again = Ask("GET");
    EXPECT_TRUE(again.IsSuccess);
    EXPECT_EQ(again.Data, R"({"data":[]})");
    // Two answers but one request: the second came from the cache, and with the same body.
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(WebCacher::Instance()->HasCache(ZorvFbAPI::GetQueryKey("/me/ids_for_business", "GET")));

    // The replies were stored for the default of 2 hours, so moving on by 3 is past their end and
    // the next call reaches the server.
    engine::Clock::Advance(std::chrono::hours(3));
    Ask("GET");
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(GraphCacheTest, MethodsAreCachedApart) {
    // The method leads the key, so the same path asked with GET and with POST has two separate
    // entries.
    EXPECT_EQ(ZorvFbAPI::GetQueryKey("/me", "POST"), "POST|||||/me");
    Ask("GET");
    Ask("POST");
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[1].method, "POST");
}

TEST_F(GraphCacheTest, AFailedRequestIsNotKeptAndTheNextOneAsksAgain) {
    rawReply = R"({"error":{"message":"rate limited"}})";
    replyStatus = 429;
    const ZorvFbResult failed = Ask("GET");
    EXPECT_FALSE(failed.IsSuccess);
    EXPECT_EQ(failed.Data, "");
    EXPECT_EQ(Count("Fb Error: rate limited for /me/ids_for_business"), 1);
    EXPECT_FALSE(WebCacher::Instance()->HasCache(ZorvFbAPI::GetQueryKey("/me/ids_for_business", "GET")));
    replyStatus = 200;
    rawReply = R"({"data":[]})";
    // The same method and path now succeeds through a second request; a stored failure would have
    // answered it and left the count at 1.
    EXPECT_TRUE(Ask("GET").IsSuccess);
    EXPECT_EQ(Requests().size(), 2u);
}

}  // namespace
}  // namespace accounts_test
