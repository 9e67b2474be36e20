#pragma once
// The back-key handler interface. The foundation's back-key stack declares it in ZorvLib/Core/IEscape.h; builds
// without that stack get this same declaration, so that handlers are written once against either.
#if __has_include("ZorvLib/Core/IEscape.h")
#include "ZorvLib/Core/IEscape.h"
#else
namespace Zorv {

class IEscape {
public:
    virtual ~IEscape() = default;
    /// The back key was delivered to this handler.
    virtual void Escaped() = 0;
};

}  // namespace Zorv
#endif
