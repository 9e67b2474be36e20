#pragma once
// A label with a row per platform; every platform shows the Android row (the iOS row is kept for the texts'
// owners but never read), refreshed with the language like any table text.
#include <string>

#include "ZorvLib/Lib/Localization/TableText.h"

namespace Subscriptions {

class CrossPlatformTextUpdater : public TableText {
public:
    std::string rowId_Android;
    std::string rowId_iOS;

    void Refresh() override;
};

}  // namespace Subscriptions
