/*
 * Swaps in a whole configuration, without merging, before raising ConfigUpdated, so listeners
 * already read the new values.
 */
#include "Scripts/LeastForms/ConfigDownloader.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

namespace Zorv {

void ConfigDownloader::Init() {
    LeastFormNotice::Write(TypeLabel(), "built-in defaults only, nothing fetched");
}

void ConfigDownloader::SetConfig(Config fetched) {
    config = std::move(fetched);
    ConfigUpdated.Invoke();
}

}  // namespace Zorv
