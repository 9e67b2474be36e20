/*
 * Overwrites RowId before each base refresh, so a RowId set elsewhere does not last.
 */
#include "Subscriptions/NewUI/CrossPlatformTextUpdater.h"

namespace Subscriptions {

void CrossPlatformTextUpdater::Refresh() {
    RowId = rowId_Android;
    TableText::Refresh();
}

}  // namespace Subscriptions
