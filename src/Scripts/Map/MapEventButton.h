#pragma once
// The base of the map's event buttons (offers, the subscription, event entries): a button with the tap guard that
// knows its row and gets a tick once a second of real time, with which subclasses refresh their state.
#include <optional>

#include "Scripts/Map/EventButtonType.h"
#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class MapEventButton : public Zorv::ZorvButtonInteractable, public Zorv::IUpdate {
public:
    /// Seconds of real time between ticks.
    static constexpr float TICK = 1.0f;

    /// The seat of the update manager; none while not registered.
    std::optional<int> updaterId;
    /// The row of the button (set by the scene).
    ::EventButtonType EventButtonType = ::EventButtonType::Left;

    ::EventButtonType GetEventVButtonType() const { return EventButtonType; }
    /// The tick for subclasses; empty here.
    void ZorvUpdate() override {}

protected:
    void Start() override;
    void OnDestroy() override;
    /// Ticks only while the button exists and is active in the hierarchy.
    void ZorvUpdateEntry() override;
};
