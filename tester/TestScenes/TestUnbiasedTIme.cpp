/*
 * Both times are read anew on every draw, so the captions keep moving, and clearing isEnabled
 * hides them while the drawer stays registered.
 */
#include "tester/TestScenes/TestUnbiasedTIme.h"

#include "ZorvLib/Core/ZorvUnbiasedTime.h"

namespace tester {

void TestUnbiasedTIme::Awake() {
    buttons.Set(this, [this] {
        if (!isEnabled) return;
        TestSceneGui::Button("UnbiasedNow", ZorvUnbiasedTime::Now().ToString(), 20.0f, 20.0f, 200.0f, 100.0f);
        TestSceneGui::Button("UnbiasedUtc", ZorvUnbiasedTime::UtcNow().ToString(), 20.0f, 200.0f, 200.0f, 100.0f);
    });
}

}  // namespace tester
