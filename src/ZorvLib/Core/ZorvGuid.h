#pragma once
// Random identifiers in the standard 36-character text form ("1b4e28ba-2fa1-4d2e-883f-0016d3cca427"), version 4,
// from the system's secure random source: gift ids and the like must not repeat across devices.
#include <string>

namespace Zorv {

class ZorvGuid {
public:
    ZorvGuid() = delete;

    /// A new version-4 id in lower-case hex with its four dashes.
    static std::string NewGuid();
};

}  // namespace Zorv
