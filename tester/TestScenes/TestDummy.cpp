/*
 * Arm schedules a single delayed call that shows the prompt and arms the next one, so prompts come
 * at about 1 s, 6 s, 11 s and so on.
 */
#include "tester/TestScenes/TestDummy.h"

#include "Scripts/RateDialog.h"
#include "engine/components/Tween.h"
#include "engine/core/Ref.h"

namespace tester {

void TestDummy::Start() { Arm(FIRST_DELAY); }

void TestDummy::Arm(float seconds) {
    engine::Ref<TestDummy> self(this);
    engine::Tween::DelayedCall(gameObject(), seconds, [self] {
        // The component may be gone when the call fires; returning here also ends the chain.
        if (!self) return;
        self->ShowRate();
        self->Arm(REPEAT_DELAY);
    });
}

void TestDummy::ShowRate() {
    if (RateDialog::HasInstance()) RateDialog::Instance()->Prompt();
}

}  // namespace tester
