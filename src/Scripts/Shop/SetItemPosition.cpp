/*
 * Sets the bottom offset of its own rectangle from the recommended gold product, using fixed
 * layout values per row. If the rows move, these values must follow.
 */
#include "Scripts/Shop/SetItemPosition.h"

#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

float SetItemPosition::BottomOffsetOf(const std::string& goldSku) {
    using Ids = Zorv::ProductIds;
    if (goldSku == Ids::GOLD_S || goldSku == Ids::GOLD_M) return 262.0f;
    if (goldSku == Ids::GOLD_L) return 75.0f;
    if (goldSku == Ids::GOLD_XXL) return -340.0f;
    // Any other product, known or not, gets this offset.
    return -110.0f;
}

void SetItemPosition::OnEnable() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) return;
    engine::Vec2 offset = rect->offsetMin();
    // Only y changes; the left offset is kept.
    offset.y = BottomOffsetOf(BuyDialog::GetProbableGoldSku());
    rect->SetOffsetMin(offset);
}
