#pragma once
// A button that answers only once every level is open: then it says new levels are coming, with a countdown while
// the announced date of the next levels lies ahead. Before that a tap does nothing at all (no tap guard either).
#include <functional>
#include <optional>
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class ComingSoonButton : public Zorv::ZorvButtonInteractable {
public:
    /// The highest level there is; the button answers above LAST_LEVEL - 1.
    static constexpr int LAST_LEVEL = 20000;

    /// The remote configuration's NewLevelsTime; unlinked or none: no countdown.
    static inline std::function<std::optional<Zorv::DateTime>()> newLevelsTime;

    void OnClick() override;
    void ShowComingSoonDialog();
    /// The dialog's text now.
    static std::string ComingSoonText();
};
