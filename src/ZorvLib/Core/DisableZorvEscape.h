#pragma once
// Swallows the back key: while it is the top of the ZorvEscape stack the key reaches nobody. A screen that must
// not be left by the back key carries one.
#include "ZorvLib/Core/IEscape.h"
#include "engine/core/Component.h"

namespace Zorv {

class DisableZorvEscape : public engine::Component, public IEscape {
public:
    void Escaped() override {}

protected:
    /// Pushes itself on the stack, creating the stack if needed.
    void OnEnable() override;
    /// Takes itself off, but never creates the stack to do so (the app may be shutting down).
    void OnDisable() override;
};

}  // namespace Zorv
