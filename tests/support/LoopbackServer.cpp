#include "support/LoopbackServer.h"

#include <chrono>

namespace testsupport {
namespace {

constexpr auto START_WAIT = std::chrono::seconds(5);

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme) {
    if (scheme == Scheme::Https) {
        certificate_ = std::make_unique<TestCertificate>();
        server_ = std::make_unique<httplib::SSLServer>(certificate_->Certificate(), certificate_->Key());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Idle keep-alive connections hold a worker (and so Stop) for this long; clients here never wait on them.
    server_->set_keep_alive_timeout(1);
}

LoopbackServer::~LoopbackServer() { Stop(); }

bool LoopbackServer::Start() {
    if (thread_.joinable()) return port_ > 0;
    if (!server_->is_valid()) return false;
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        port_ = -1;
        return false;
    }
    finished_ = false;
    // The socket already listens, so the kernel queues connections until the thread starts accepting them.
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        finished_ = true;
    });
    return true;
}

void LoopbackServer::Stop() {
    if (!thread_.joinable()) return;
    // stop() is ignored until the thread has entered its accept loop; wait for that (bounded).
    auto deadline = std::chrono::steady_clock::now() + START_WAIT;
    while (!server_->is_running() && !finished_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(certificate_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace testsupport
