/*
 * Ties membership of the back-key stack to the component's enabled state, adding on enable and
 * removing on disable.
 */
#include "ZorvLib/Core/DisableZorvEscape.h"

#include "ZorvLib/Core/ZorvEscape.h"

namespace Zorv {

void DisableZorvEscape::OnEnable() {
    if (ZorvEscape* stack = ZorvEscape::Instance()) stack->Add(this);
}

void DisableZorvEscape::OnDisable() {
    if (ZorvEscape::HasInstance()) ZorvEscape::Instance()->Remove(this);
}

}  // namespace Zorv
