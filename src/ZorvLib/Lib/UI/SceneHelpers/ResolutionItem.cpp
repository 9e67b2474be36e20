/*
 * Gives the two objects opposite states from one ratio; a screen without height changes neither.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/ResolutionItem.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"

void ResolutionItem::Check() {
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    if (screen.height <= 0) return;
    // At the default threshold of 0.74, 1080 x 1920 gives 0.5625 and shows `minObj`, while 1536 x
    // 2048 gives 0.75 and shows `maxObj`.
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (minObj) minObj->SetActive(ratio < threshold);
    if (maxObj) maxObj->SetActive(ratio >= threshold);
}
