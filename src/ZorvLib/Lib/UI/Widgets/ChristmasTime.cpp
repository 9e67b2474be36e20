/*
 * Asks for the season once, in Start, so a later change has no effect here.
 */
#include "ZorvLib/Lib/UI/Widgets/ChristmasTime.h"

#include "ZorvLib/Lib/UI/Widgets/ChristmasSeason.h"

void ChristmasTime::Start() {
    if (ChristmasSeason::IsOn()) {
        if (snowEffects) snowEffects->SetActive(true);
    } else {
        engine::Object::Destroy(gameObject());
    }
}
