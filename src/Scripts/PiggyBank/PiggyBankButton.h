#pragma once
// The map's event piggy bank button: visible while an event runs above level 10 with at least a second left; a tap
// opens the bank's screen, the full-bank panel from 60 coins, the information panel below.
#include <optional>

#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class PiggyBankButton : public Zorv::ZorvButtonInteractable, public Zorv::IUpdate {
public:
    float updateDelay = 0.5f;
    std::optional<int> updaterId;

    static bool CanShowPiggyBtn();
    void CheckVisibility();
    void OnClick() override;
    void ZorvUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ZorvUpdateEntry() override;
};
