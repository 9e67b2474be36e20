#pragma once
// A shop for tests: the sandbox store installed as the current store, with the game's shipped catalogue, prices
// and receipt key (read from the game's assets even when the test runs on fixture assets), the purchase flow
// started on it and stepped until the store is connected. Steps run the host's frames, on which the store answers.
#include <memory>

#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "engine/testing/Host.h"
#include "platform/store/SandboxStore.h"

namespace testsupport {

class SandboxShop {
public:
    /// `connect`: step until the store has started (false: leave the start to the test).
    explicit SandboxShop(engine::testing::Host& host, bool connect = true);
    ~SandboxShop();
    SandboxShop(const SandboxShop&) = delete;
    SandboxShop& operator=(const SandboxShop&) = delete;

    platform::SandboxStore& store() { return *store_; }
    Zorv::BillingManager& billing() { return *Zorv::BillingManager::Instance(); }
    /// Runs `frames` frames of the host.
    void Step(int frames = 1) { host_.Step(frames); }
    /// Steps until the connector has an answer to its start; false after `maxFrames`.
    bool StepUntilStarted(int maxFrames = 10);

private:
    engine::testing::Host& host_;
    std::shared_ptr<platform::SandboxStore> store_;
};

}  // namespace testsupport
