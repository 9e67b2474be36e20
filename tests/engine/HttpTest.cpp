// engine::Http against a loopback server: methods, failures, limits, and when callbacks run.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

using engine::Http;
using engine::HttpOptions;
using engine::HttpReply;

namespace {

// The /date handler sends this fixed text and the HEAD test compares the header with it exactly,
// so the check does not depend on the clock.
constexpr const char* FIXED_DATE = "Tue, 02 Jan 2024 03:04:05 GMT";

// Counts deliveries and keeps the last reply. The function from Callback() captures this object's
// address, so an Outcome has to stay in place, neither moved nor destroyed, while its request can
// still call back. Counting rather than setting a flag lets a test tell one delivery from two.
struct Outcome {
    int calls = 0;
    HttpReply reply;
    engine::HttpCallback Callback() {
        return [this](const HttpReply& r) {
            ++calls;
            reply = r;
        };
    }
};

// The fixture joins two sides. httplib runs the route handlers on its own threads, while the test
// body drives the client by calling Poll. State that both sides touch, released and slowServed, is
// guarded by the mutex; each Outcome belongs to the client side and has no lock.
class HttpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A proxy from the environment must not take loopback traffic.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
    }

    void SetUp() override {
        // The listener writes into this fixture, which is why TearDown removes it before the
        // fixture is destroyed.
        logListener = engine::Log::AddListener([this](const engine::LogEntry& e) { logLines.push_back(e.text); });
        httplib::Server& s = server.Server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Custom", "1");
            res.set_content("hello", "text/plain");
        });
        s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            std::string all;
            // Covers all 256 byte values, so a client that stopped at a zero byte or altered
            // values above 127 would be caught.
            for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
            res.set_content(all, "application/octet-stream");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The token goes back under a different header name, so the test reads what the server
            // received and not its own request header.
            res.set_header("X-Echo-Token", req.get_header_value("X-Token"));
            res.set_content(req.body, req.get_header_value("Content-Type").c_str());
        });
        s.Get("/date", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", FIXED_DATE);
            // httplib also serves HEAD through the GET handler and leaves the content out. Setting
            // a body here gives the empty-body check in the HEAD test something to prove.
            res.set_content("not sent to HEAD", "text/plain");
        });
        s.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The number in the path is how many redirects remain: /redirect/2 leads to
            // /redirect/1, then to /redirect/0, which answers "arrived". A request for /redirect/N
            // therefore takes exactly N hops.
            int left = std::stoi(req.matches[1]);
            if (left == 0) {
                res.set_content("arrived", "text/plain");
            } else {
                res.set_redirect("/redirect/" + std::to_string(left - 1));
            }
        });
        s.Get("/status/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        s.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            // This reply has its whole size known before it is sent, unlike /chunked, which sends
            // the same amount without announcing a length.
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'b'), "application/octet-stream");
        });
        s.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            size_t total = std::stoul(req.get_param_value("n"));
            // The provider is called repeatedly and keeps its progress in the captured `sent`,
            // hence the mutable lambda. For n=4096 it writes four pieces of 1024 bytes and calls
            // done() in the fourth call. For n=0 it would write nothing and finish in the first
            // call.
            res.set_chunked_content_provider("application/octet-stream",
                                             [total, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                 size_t n = std::min<size_t>(1024, total - sent);
                                                 if (n > 0) sink.write(std::string(n, 'c').data(), n);
                                                 sent += n;
                                                 if (sent >= total) sink.done();
                                                 return true;
                                             });
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // Holds the reply until Release() or for five seconds, so a test that does not release
            // cannot block this worker forever. The predicate covers spurious wakeups and a
            // release that came before the request.
            releasedSignal.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
            // Still under the lock, and reached whether or not the client is waiting, so a test
            // can tell that the handler ran even for a cancelled request.
            ++slowServed;
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }

    void TearDown() override {
        // The order matters. Releasing first frees a worker still held in /slow, which
        // server.Stop() could otherwise have to wait for. The log listener goes last, so lines
        // logged during shutdown still have a live fixture to land in.
        Release();
        Http::Shutdown();  // closes curl's connections so the server's workers end promptly
        server.Stop();
        engine::Log::RemoveListener(logListener);
    }

    void Release() {
        // The flag changes under the mutex the waiter holds while testing it, so the notification
        // cannot fall between that test and the wait. It stays true for the rest of the test, and
        // later /slow requests answer without waiting.
        std::lock_guard lock(mutex);
        released = true;
        releasedSignal.notify_all();
    }

    int SlowServed() {
        std::lock_guard lock(mutex);
        return slowServed;
    }

    /// Polls like the frame loop until `done` holds; false when the bound passes first.
    bool PollUntil(const std::function<bool()>& done, int maxMs = 5000) {
        // The condition is tested before the deadline, so one that already holds returns true
        // without polling, and one met in the last round still counts. The bound can be overrun by
        // one round of waiting and polling.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Http::WaitForActivity(20);
            Http::Poll();
        }
        return true;
    }

    /// Polls like the frame loop for about `ms`.
    void PollFor(int ms) {
        // Meant for checks that something does not happen, where there is no condition to wait
        // for.
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Http::WaitForActivity(10);
            Http::Poll();
        }
    }

    bool Delivered(const Outcome& outcome) {
        // A failed request counts as delivered too, so callers check reply.success for themselves.
        return PollUntil([&] { return outcome.calls > 0; });
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    std::condition_variable releasedSignal;
    bool released = false;
    int slowServed = 0;
    int logListener = 0;
    std::vector<std::string> logLines;
};

TEST_F(HttpTest, GetDeliversTheReplyOnlyFromALaterPoll) {
    Outcome outcome;
    engine::HttpRequestId id = Http::Get(server.Url("/hello"), outcome.Callback());
    EXPECT_NE(id, 0u);
    EXPECT_EQ(outcome.calls, 0);
    // Waiting five times gives the local server ample time to answer, yet the callback count stays
    // at zero because delivery belongs to Poll.
    for (int i = 0; i < 5; ++i) Http::WaitForActivity(20);  // the transfer cannot finish without Poll
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(Http::IsPending(id));

    ASSERT_TRUE(Delivered(outcome));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.reply.success);
    EXPECT_EQ(outcome.reply.status, 200);
    EXPECT_EQ(outcome.reply.body, "hello");
    EXPECT_EQ(outcome.reply.error, "");
    EXPECT_EQ(outcome.reply.headers["x-custom"], "1");  // names match in any case
    EXPECT_EQ(outcome.reply.headers["CONTENT-TYPE"], "text/plain");
    EXPECT_FALSE(Http::IsPending(id));
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, GetKeepsBinaryBodiesIntact) {
    Outcome outcome;
    Http::Get(server.Url("/bytes"), outcome.Callback());
    ASSERT_TRUE(Delivered(outcome));
    ASSERT_EQ(outcome.reply.body.size(), 256u);
    // The cast is needed where char is signed: byte 200 would otherwise compare as -56.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(static_cast<unsigned char>(outcome.reply.body[i]), i);
}

TEST_F(HttpTest, PostJsonSendsItsBodyAndHeaders) {
    Outcome outcome;
    HttpOptions options;
    options.headers["X-Token"] = "abc";
    const std::string json = R"({"UserId":"u1","Score":[1,2,3]})";
    // The options hold just the token, so the application/json seen in the echo was added by
    // PostJson itself.
    Http::PostJson(server.Url("/echo"), json, outcome.Callback(), options);
    ASSERT_TRUE(Delivered(outcome));
    EXPECT_TRUE(outcome.reply.success);
    EXPECT_EQ(outcome.reply.body, json);
    EXPECT_EQ(outcome.reply.headers["Content-Type"], "application/json");
    EXPECT_EQ(outcome.reply.headers["X-Echo-Token"], "abc");
}

TEST_F(HttpTest, PostFormEncodesItsFieldsInOrder) {
    Outcome outcome;
    // The values hold characters that would break a form if sent raw. The space becomes %20 and
    // not a plus sign, & = and / become %26 %3D %2F, and the two UTF-8 bytes of the last letter
    // are escaped one by one as %C3%BC.
    Http::PostForm(server.Url("/echo"), {{"name", "Leo Bird"}, {"sym", "a&b=c/\xC3\xBC"}}, outcome.Callback());
    ASSERT_TRUE(Delivered(outcome));
    EXPECT_EQ(outcome.reply.body, "name=Leo%20Bird&sym=a%26b%3Dc%2F%C3%BC");
    EXPECT_EQ(outcome.reply.headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, HeadAnswersTheResponseHeadersWithoutABody) {
    Outcome outcome;
    Http::Head(server.Url("/date"), outcome.Callback());
    ASSERT_TRUE(Delivered(outcome));
    EXPECT_TRUE(outcome.reply.success);
    EXPECT_EQ(outcome.reply.headers["date"], FIXED_DATE);
    EXPECT_EQ(outcome.reply.body, "");
}

TEST_F(HttpTest, AnErrorStatusIsAFailureThatKeepsStatusAndBody) {
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    // A null body means the text is not checked: no route is registered for /nowhere, so that page
    // is the server library's own. For /status/500 the handler's "boom" must survive although the
    // request counts as failed.
    for (const Case& c : {Case{"/nowhere", 404, nullptr}, Case{"/status/500", 500, "boom"}}) {
        SCOPED_TRACE(c.path);
        Outcome outcome;
        Http::Get(server.Url(c.path), outcome.Callback());
        ASSERT_TRUE(Delivered(outcome));
        EXPECT_FALSE(outcome.reply.success);
        EXPECT_EQ(outcome.reply.status, c.status);
        EXPECT_EQ(outcome.reply.error, "HTTP " + std::to_string(c.status));
        if (c.body != nullptr) {
            EXPECT_EQ(outcome.reply.body, c.body);
        }
    }
}

TEST_F(HttpTest, RedirectsAreFollowedUpToFive) {
    Outcome fine, tooMany;
    Http::Get(server.Url("/redirect/5"), fine.Callback());
    Http::Get(server.Url("/redirect/6"), tooMany.Callback());
    // Both requests are in flight together and may finish in either order, so the wait covers
    // both. Five hops is the last count that succeeds; the sixth turns the request into a failure
    // with an error text.
    ASSERT_TRUE(PollUntil([&] { return fine.calls > 0 && tooMany.calls > 0; }));
    EXPECT_TRUE(fine.reply.success);
    EXPECT_EQ(fine.reply.body, "arrived");
    EXPECT_EQ(fine.reply.headers.count("Location"), 0u);  // headers of the last response only
    EXPECT_FALSE(tooMany.reply.success);
    EXPECT_NE(tooMany.reply.error, "");
}

TEST_F(HttpTest, ARequestOverItsTimeOutFails) {
    Outcome outcome;
    HttpOptions options;
    // Far below the five seconds /slow can hold its reply, so the client's limit is the one that
    // ends the request. No response has arrived by then, which is why the status is 0.
    options.timeoutMs = 200;
    Http::Get(server.Url("/slow"), outcome.Callback(), options);
    ASSERT_TRUE(Delivered(outcome));
    EXPECT_FALSE(outcome.reply.success);
    EXPECT_EQ(outcome.reply.status, 0);
    EXPECT_NE(outcome.reply.error.find("timed out"), std::string::npos) << outcome.reply.error;
}

TEST_F(HttpTest, ABodyOverTheLimitFailsAsTooLarge) {
    struct Case {
        const char* path;
        bool success;
    };
    HttpOptions options;
    options.maxBodyBytes = 1024;
    // Each size is tried with an announced length and without one, since a chunked body shows its
    // size only as it arrives. The limit is inclusive: 1024 bytes under a limit of 1024 pass,
    // while 4096 fail and leave an empty body, not the first 1024 bytes.
    for (const Case& c : {Case{"/big?n=4096", false}, Case{"/chunked?n=4096", false}, Case{"/big?n=1024", true},
                          Case{"/chunked?n=1024", true}}) {
        SCOPED_TRACE(c.path);
        Outcome outcome;
        Http::Get(server.Url(c.path), outcome.Callback(), options);
        ASSERT_TRUE(Delivered(outcome));
        EXPECT_EQ(outcome.reply.success, c.success);
        EXPECT_EQ(outcome.reply.error, c.success ? "" : "too large");
        EXPECT_EQ(outcome.reply.body.size(), c.success ? 1024u : 0u);
    }
}

TEST_F(HttpTest, ACancelledRequestNeverCallsBack) {
    Outcome cancelled;
    engine::HttpRequestId id = Http::Get(server.Url("/slow"), cancelled.Callback());
    PollFor(50);  // let it reach the server
    EXPECT_TRUE(Http::Cancel(id));
    EXPECT_FALSE(Http::Cancel(id));
    EXPECT_FALSE(Http::IsPending(id));
    // The server is released only after the cancel, so its reply comes too late by design. Waiting
    // for slowServed shows that the handler ran, and the polling after it gives a stray callback
    // time to appear.
    Release();
    ASSERT_TRUE(PollUntil([this] { return SlowServed() > 0; }));
    PollFor(50);
    EXPECT_EQ(cancelled.calls, 0);

    Outcome after;  // the client still works
    Http::Get(server.Url("/hello"), after.Callback());
    ASSERT_TRUE(Delivered(after));
    EXPECT_TRUE(after.reply.success);
}

TEST_F(HttpTest, FailuresAtStartAreDeliveredLaterAndCallbacksMayCancelOrStartRequests) {
    HttpOptions injected;
    injected.headers["X-Token"] = "a\r\nX-Injected: 1";  // a header must not smuggle in another
    Outcome second, third;
    engine::HttpRequestId secondId = 0;
    int firstCalls = 0;
    HttpReply firstReply;
    // The callback captures secondId by reference because the second request does not exist yet.
    // That works since a failure at start is held back until Poll, by which time the id has been
    // assigned. The third request reuses the bad header, so it fails without the network and one
    // plain Poll is enough to deliver it.
    Http::Get(server.Url("/hello"),
              [&](const HttpReply& reply) {
                  ++firstCalls;
                  firstReply = reply;
                  Http::Cancel(secondId);
                  Http::Get(server.Url("/hello"), third.Callback(), injected);
              },
              injected);
    secondId = Http::Get(server.Url("/hello"), second.Callback(), injected);
    EXPECT_EQ(firstCalls, 0);

    Http::Poll();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_FALSE(firstReply.success);
    EXPECT_EQ(firstReply.error, "invalid request header");
    EXPECT_EQ(second.calls, 0);  // cancelled by the first callback within the same Poll
    EXPECT_EQ(third.calls, 0);   // started inside a callback: not delivered by the same Poll
    Http::Poll();
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST_F(HttpTest, ACallbackThatThrowsIsLoggedAndContained) {
    Outcome later;
    bool threw = false;
    Http::Get(server.Url("/hello"), [&threw](const HttpReply&) {
        threw = true;
        throw std::runtime_error("handler broke");
    });
    Http::Get(server.Url("/hello"), later.Callback());
    // The two transfers may finish in either order, so the test waits for both and does not rely
    // on the throwing callback running first.
    ASSERT_TRUE(PollUntil([&] { return threw && later.calls > 0; }));
    EXPECT_TRUE(later.reply.success);
    bool logged = false;
    for (const auto& line : logLines) logged |= line.find("handler broke") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(HttpTest, ShutdownDropsPendingRequestsSilently) {
    Outcome outcome;
    Http::Get(server.Url("/slow"), outcome.Callback());
    // The /slow handler is still holding its reply here, so the request is certainly unfinished.
    // TearDown calls Shutdown again, so a second call has to be harmless.
    Http::Shutdown();
    EXPECT_EQ(Http::PendingCount(), 0u);
    Http::Poll();
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpTest, LoggedUrlsCarryNoQueryString) {
    Outcome outcome;
    Http::Get(server.Url("/nowhere?token=SECRET123&x=1"), outcome.Callback());
    ASSERT_TRUE(Delivered(outcome));
    // Without this flag the loop would also pass on an empty log. The failed request must leave a
    // line with its path in it, but without the query.
    bool named = false;
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("SECRET123"), std::string::npos) << line;
        named |= line.find("/nowhere") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST_F(HttpTest, WaitForReplyWaitsForTheServerButDeliversNothingItself) {
    EXPECT_FALSE(Http::WaitForReply(5000));  // nothing in flight: at once
    Outcome slow;
    Http::Get(server.Url("/slow"), slow.Callback());
    EXPECT_FALSE(Http::WaitForReply(100));  // the server still holds its reply
    Release();
    ASSERT_TRUE(Http::WaitForReply(5000));
    EXPECT_EQ(slow.calls, 0);  // the reply is the next Poll's
    // A zero wait still answers true, because the finished reply stays queued until Poll hands it
    // over. After that Poll nothing is in flight and the answer is false again.
    EXPECT_TRUE(Http::WaitForReply(0));
    Http::Poll();
    EXPECT_EQ(slow.calls, 1);
    EXPECT_EQ(slow.reply.body, "late");
    EXPECT_FALSE(Http::WaitForReply(5000));
}

TEST(HttpRedactTest, QueryFragmentAndCredentialsAreRemoved) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    // An @ marks credentials only before the first slash of the path, so /p@q keeps its own. The
    // port stays, a query directly after the host is cut as well, and text without a scheme still
    // loses its query.
    for (const Case& c : {Case{"https://api.example/LoadScoreAPI/?token=x", "https://api.example/LoadScoreAPI/"},
                          Case{"https://user:pw@host:8080/p#frag", "https://host:8080/p"},
                          Case{"https://host/p@q?x=1", "https://host/p@q"},
                          Case{"https://host?x=1", "https://host"},
                          Case{"http://u@host", "http://host"},
                          Case{"no-scheme/path?x", "no-scheme/path"}}) {
        EXPECT_EQ(Http::RedactUrl(c.url), c.redacted) << c.url;
    }
}

}  // namespace
