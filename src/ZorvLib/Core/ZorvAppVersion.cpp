#include "ZorvLib/Core/ZorvAppVersion.h"

#include "BuildVersion.h"

namespace Zorv {

std::string ZorvAppVersion::Name() {
    const std::string version = overridden().value_or(PLINKORY_VERSION);
    return version.empty() ? "0" : version;
}

}  // namespace Zorv
