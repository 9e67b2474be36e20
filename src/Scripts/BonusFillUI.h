#pragma once
// A fill bar for one timed bonus event: while the event waits, the bar fills as the wait runs and a countdown shows
// what is left, and the event's objects are hidden; once it is due the bar is full and the objects are shown (or
// the text says "Ready" when there are none). Image and text are optional.
#include <optional>
#include <vector>

#include "Scripts/TimelyEventsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BonusFillUI : public engine::Component {
public:
    static constexpr const char* READY_TEXT = "Ready";

    // Screen settings.
    TimelyEventsManager::BonusEvents bonusEvent = TimelyEventsManager::BonusEvents::None;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    /// Not used by the bar itself.
    engine::Ref<engine::Button> interactiveButton;
    /// Shown when the event is due, hidden while it waits; none: no list.
    std::optional<std::vector<engine::Ref<engine::GameObject>>> animatedObjToActivate;
    bool CheckForDestroyedObjects = true;

    // Working state.
    Zorv::DateTime fireTime;
    bool bonusReady = false;
    float totalSeconds = 0.0f;

    /// Reads the event's due time and delay (at the start of every frame, so also the first one after enabling:
    /// a builder sets the fields after adding the bar); an event of None or without a delay logs and disables it.
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    /// Shows or hides every listed object; false when one of them is gone.
    bool ShowObjects(bool show);
    /// At the end of the frame, drops the destroyed objects from the list (and the list once it is empty).
    engine::Steps CleanUp();
};
