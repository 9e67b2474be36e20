// Redirects of engine::Http against an https loopback server: an https request never ends on plain http.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

using engine::Http;
using engine::HttpReply;
using testsupport::LoopbackServer;

namespace {

enum class Method { Get, Head, PostJson };

struct RedirectCase {
    const char* name;
    Method method;
    // Also decides what is expected: a redirect to http must fail, one within https must succeed.
    bool toPlainHttp;  ///< the redirect goes to the http server; else to another https path
};

class HttpRedirectTest : public ::testing::TestWithParam<RedirectCase> {
protected:
    static void SetUpTestSuite() {
        // Keeps a proxy set in the environment from taking the loopback requests. Both spellings
        // are set because programs differ in which one they read.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
    }

    void SetUp() override {
        plain.Server().Get("/landing", [this](const httplib::Request&, httplib::Response& res) {
            // Counts arrivals on the server's side, so the test can tell a refused redirect from
            // one that was followed and failed afterwards.
            ++plainHits;
            res.set_content("plain", "text/plain");
        });
        plain.Server().Post("/landing", [this](const httplib::Request&, httplib::Response& res) {
            ++plainHits;
            res.set_content("plain", "text/plain");
        });
        ASSERT_TRUE(plain.Start());
        httplib::Server& s = secure.Server();
        // The query's "to" value picks the target. The addresses are built when a request arrives,
        // by which time both servers have started.
        auto redirect = [this](const httplib::Request& req, httplib::Response& res) {
            const bool down = req.get_param_value("to") == "http";
            res.set_redirect(down ? plain.Url("/landing") : secure.Url("/landing"), 302);
        };
        s.Get("/moved", redirect);
        s.Post("/moved", redirect);
        auto landing = [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); };
        s.Get("/landing", landing);
        // Landing answers GET and POST because a client may turn a POST into a GET when it follows
        // a 302.
        s.Post("/landing", landing);
        ASSERT_TRUE(secure.Start()) << "no TLS loopback server";
        // Lets the client verify the loopback server's own certificate; without it the https
        // requests could fail before any redirect.
        Http::SetCaBundle(secure.CaBundle());
    }

    void TearDown() override {
        // The client is shut down before the servers it talks to, and the bundle is reset because
        // Http's settings are shared across tests.
        Http::Shutdown();
        Http::SetCaBundle("");
        secure.Stop();
        plain.Stop();
    }

    // Makes an asynchronous request look synchronous: it starts the request, then polls until the
    // callback has stored the reply. After 10 seconds it records a failure and returns a default
    // reply instead of hanging.
    HttpReply Fetch(Method method, const std::string& url) {
        HttpReply reply;
        bool done = false;
        auto callback = [&](const HttpReply& r) {
            reply = r;
            done = true;
        };
        switch (method) {
            case Method::Get: Http::Get(url, callback); break;
            case Method::Head: Http::Head(url, callback); break;
            case Method::PostJson: Http::PostJson(url, "{}", callback); break;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            // Waits for network activity for a short while at a time, so the loop neither spins
            // nor overruns its deadline by much.
            Http::WaitForActivity(20);
            Http::Poll();
        }
        EXPECT_TRUE(done) << "no reply for " << url;
        return reply;
    }

    LoopbackServer plain;
    LoopbackServer secure{LoopbackServer::Scheme::Https};
    // Atomic because the server's handlers raise it on their own threads while the test reads it.
    std::atomic<int> plainHits{0};
};

TEST_P(HttpRedirectTest, AnHttpsRequestFollowsRedirectsWithinHttpsOnly) {
    const RedirectCase& c = GetParam();
    const HttpReply reply = Fetch(c.method, secure.Url(c.toPlainHttp ? "/moved?to=http" : "/moved?to=https"));
    if (c.toPlainHttp) {
        EXPECT_FALSE(reply.success);
        EXPECT_NE(reply.error, "");
        // A failed reply alone would not do: the request could have reached the http server and
        // been rejected only afterwards. Zero hits shows it was never sent there.
        EXPECT_EQ(plainHits.load(), 0) << "the request went down to plain http";
    } else {
        EXPECT_TRUE(reply.success) << reply.error;
        EXPECT_EQ(reply.status, 200);
        // A HEAD reply carries no body, so only its status can be checked.
        if (c.method != Method::Head) {
            EXPECT_EQ(reply.body, "secure");
        }
    }
}

// Pairs each of the three methods with both targets, since each method could handle redirects in
// its own way.
INSTANTIATE_TEST_SUITE_P(Redirects, HttpRedirectTest,
                         ::testing::Values(RedirectCase{"GetToHttp", Method::Get, true},
                                           RedirectCase{"HeadToHttp", Method::Head, true},
                                           RedirectCase{"PostToHttp", Method::PostJson, true},
                                           RedirectCase{"GetToHttps", Method::Get, false},
                                           RedirectCase{"HeadToHttps", Method::Head, false},
                                           RedirectCase{"PostToHttps", Method::PostJson, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
