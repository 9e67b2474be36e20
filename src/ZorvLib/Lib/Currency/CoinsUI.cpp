/*
 * Writes the amount into a text that was assigned or, failing that, found among the children on
 * Awake; without one, Set does nothing.
 */
#include "ZorvLib/Lib/Currency/CoinsUI.h"

#include "ZorvLib/Core/ZorvStringLib.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Zorv {

void CoinsUI::Awake() {
    if (!text) text = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void CoinsUI::Set(int value) {
    if (text) text->SetText(ZorvStringLib::getNumberString(value, true));
}

}  // namespace Zorv
