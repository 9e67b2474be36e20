#pragma once
// What Play opens when the player has no life left, in its least form: the out-of-lives panel of the map. The
// store's life shop takes its place once the store is built (LevelSelectController::openLifeShop).
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class PlaneTweener;

class LifeShopPanel : public Zorv::ZorvSingletonSafe<LifeShopPanel> {
public:
    engine::Ref<PlaneTweener> panel;
    /// Times the panel was opened in this run (tests).
    int openCount = 0;

    /// Opens the panel of the scene's life shop; logged when the scene has none.
    static void Open();
    void Show();
    void Close();
    bool IsOpen() const;
};
