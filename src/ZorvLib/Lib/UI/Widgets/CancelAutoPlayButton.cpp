/*
 * Runs the base click first, then the hook if one is set.
 */
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"

void CancelAutoPlayButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (clearAutoPlay) clearAutoPlay();
}
