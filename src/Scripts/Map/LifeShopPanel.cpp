/*
 * Routes a static Open to the scene's single instance and shows or closes its panel, doing nothing
 * further when the panel is unset.
 */
#include "Scripts/Map/LifeShopPanel.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

void LifeShopPanel::Open() {
    if (!HasInstance()) {
        ZorvLog::Error("LifeShopPanel: no life shop in this scene");
        return;
    }
    Instance()->Show();
}

void LifeShopPanel::Show() {
    // Counted before the panel test, so a request without a panel counts too.
    ++openCount;
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->Show();
}

void LifeShopPanel::Close() {
    if (panel) panel->Close();
}

bool LifeShopPanel::IsOpen() const { return panel && panel->gameObject()->activeSelf(); }
