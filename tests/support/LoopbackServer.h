#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, serving from a thread of its own, for tests that need a web
// server to talk to. Register handlers on Server() before Start(); the destructor stops it. Made with Scheme::Https
// it speaks TLS with a certificate of its own, which a client trusts through CaBundle().
//
//     testsupport::LoopbackServer server;
//     server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
//         res.set_content("hi", "text/plain");
//     });
//     ASSERT_TRUE(server.Start());
//     engine::Http::Get(server.Url("/hello"), ...);
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "support/TestCertificate.h"

namespace testsupport {

class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// The server to register handlers on (before Start).
    httplib::Server& Server() { return *server_; }
    /// Binds 127.0.0.1 on a free port and starts serving. Connections made right after it returns are accepted.
    bool Start();
    /// Stops serving and joins the thread. A handler still running holds this up until it returns, so handlers that
    /// wait must be released first.
    void Stop();
    /// The bound port, -1 before Start.
    int Port() const { return port_; }
    /// "http://127.0.0.1:<port>" (or "https://…") followed by `path`.
    std::string Url(std::string_view path = "/") const;
    /// The PEM file of an https server's certificate; empty for plain http.
    std::string CaBundle() const { return certificate_ ? certificate_->PemPath() : std::string(); }

private:
    std::unique_ptr<TestCertificate> certificate_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    int port_ = -1;
};

}  // namespace testsupport
