#include "ZorvSocial/DravikLb/HideDravikLeaderboard.h"

#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"

void HideDravikLeaderboard::OnEnable() {
    if (PopupCanvas::HasInstance() && PopupCanvas::Instance()->dravikLeaderboardPlane) {
        PopupCanvas::Instance()->dravikLeaderboardPlane->Close(nullptr);
    }
}
