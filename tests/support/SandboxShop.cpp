/*
 * Sets up billing against a sandbox store for the life of the object, then steps the host until
 * the purchase manager has finished starting.
 */
#include "support/SandboxShop.h"

#include <filesystem>

#include "Scripts/Purchasing/IAPManager.h"
#include "Scripts/Purchasing/ZorvBillingSettings.h"
#include "engine/scene/Resources.h"

namespace testsupport {

SandboxShop::SandboxShop(engine::testing::Host& host, bool connect) : host_(host) {
    // The catalogue, the sandbox's prices and the receipt key are the shipped ones, whatever assets the test uses.
    const std::filesystem::path assets = engine::Resources::AssetsDir();
    engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
    ZorvBillingSettings::Reload();
    // Asked for while the shipped folder is still set, so that the settings are not first loaded
    // from the test's own assets.
    ZorvBillingSettings::Instance();
    store_ = std::make_shared<platform::SandboxStore>();
    platform::Store::SetCurrent(store_);
    IAPManager::ResetInstance();
    Zorv::BillingManager::Instance()->Initialize();
    engine::Resources::SetAssetsDir(assets);
    if (connect) StepUntilStarted();
}

SandboxShop::~SandboxShop() {
    // The manager goes before the store it was working with is withdrawn.
    IAPManager::ResetInstance();
    platform::Store::SetCurrent(nullptr);
}

// True means start-up ended, even in failure, so callers must check the state for success. The
// state is read before each step; a start that completes on the last step still returns false.
bool SandboxShop::StepUntilStarted(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        const IAPManager::State state = IAPManager::Instance().InitializationState();
        if (state == IAPManager::State::SuccessfullyInitialized || state == IAPManager::State::FailedToInitialize) {
            return true;
        }
        host_.Step(1);
    }
    return false;
}

}  // namespace testsupport
