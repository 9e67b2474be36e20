#include "ZorvSocial/DravikLb/HideDravikLeaderboard.h"

#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

void HideDravikLeaderboard::CloseLeaderboard() {
    if (!PopupCanvas::HasInstance()) return;
    PlaneTweener* plane = PopupCanvas::Instance()->dravikLeaderboardPlane.get();
    // A hidden panel has nothing to slide out; its close tween would only flash it.
    if (plane != nullptr && plane->gameObject()->activeInHierarchy()) plane->Close(nullptr);
}

void HideDravikLeaderboard::OnEnable() { CloseLeaderboard(); }
