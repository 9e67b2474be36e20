#pragma once
// The one entry of every purchase a player starts from a screen. On Android builds other than the Amazon flavour it
// asks the parental gate's question first and buys only after a right answer; everywhere else it buys at once.
#include <string>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class AgeGateUI;

class AgeGateManager : public Zorv::ZorvSingletonSafe<AgeGateManager> {
public:
    engine::Ref<AgeGateUI> ageGate;

    /// Buys `productId` for `source` (handed to billing unchanged), through the gate where the build asks for one.
    static void ShowAgeGate(const std::string& productId, const std::string& source = {});
    /// Whether purchases on this build pass the gate.
    static bool GateRequired();
    /// Closes the gem shop and its bundle panel before the gate opens.
    static void HideAllPopups();

    /// Desktop builds: lets a person try the gate by hand (phones decide by their platform); --parental-gate.
    static inline bool forceGate = false;

protected:
    void Awake() override;
};
