#pragma once
// A headless run with a scripted device and a fresh ZorvIdentifiers on demand.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "Scripts/TesterTool/IOSNativeUtility.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"

namespace device_test {

class IdentifiersFixture : public ::testing::Test {
protected:
    ~IdentifiersFixture() override {
        IOSNativeUtility::SetIsRunningTestFlightBeta(false);
        Zorv::ZorvIdentifiers::SetCountrySource({});
    }

    /// Drops the current ZorvIdentifiers (if any) and answers a new one, not yet initialised.
    Zorv::ZorvIdentifiers* Fresh() {
        if (Zorv::ZorvIdentifiers::HasInstance()) {
            engine::Object::DestroyImmediate(Zorv::ZorvIdentifiers::Instance()->gameObject());
        }
        return Zorv::ZorvIdentifiers::Instance();
    }

    ScopedLibSetting libSetting;
    ScopedDevice device;
    engine::testing::Host host;
    LogRecorder log;
};

}  // namespace device_test
