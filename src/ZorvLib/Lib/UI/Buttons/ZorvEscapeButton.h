#pragma once
// A button that also answers the back key: while enabled it stands on the back-key stack, and a back-key press
// that reaches it fires its click, unless it is inside its tap guard (then the press is swallowed).
#include "ZorvLib/Lib/Helper/EscapeHandler.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

namespace Zorv {

class ZorvEscapeButton : public ZorvButtonInteractable, public IEscape {
public:
    void Escaped() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorv
