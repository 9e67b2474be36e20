/*
 * Calls Show once on the MoveMe components found below this object, with nullptr as the second
 * argument.
 */
#include "Scripts/LTTest.h"

#include "Scripts/MoveMe.h"
#include "engine/core/GameObject.h"

void LTTest::Start() {
    for (MoveMe* mover : gameObject()->GetComponentsInChildren<MoveMe>()) mover->Show(0, nullptr);
}
