#pragma once
// The win menu's piggy-bank line: shown when the gold piggy bank is open to the player and this level added coins
// to it, with that number.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;

class WinMenuUI : public engine::Component {
public:
    /// The coins the gold piggy bank added for this level, 0 while it is closed, locked or the free one
    /// (installed by the piggy bank). Unset: no piggy bank.
    static inline std::function<int()> PiggyCoinsAdded;

    engine::Ref<engine::GameObject> piggyBankUI;
    engine::Ref<ZorvText> piggyCountTxt;

protected:
    void OnEnable() override;
};
