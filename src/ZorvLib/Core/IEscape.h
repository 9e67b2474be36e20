#pragma once
// A handler of the back key: it receives the key while it stands on top of the ZorvEscape stack.
namespace Zorv {

class IEscape {
public:
    virtual ~IEscape() = default;
    /// The back key was delivered to this handler (once per press, or every 0.6 s while held).
    virtual void Escaped() = 0;
};

}  // namespace Zorv
