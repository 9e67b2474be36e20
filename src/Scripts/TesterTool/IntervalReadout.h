#pragma once
// The timing the frame-rate and memory readouts share: every `updateInterval` seconds the label on the same object
// gets a new reading. The count runs on real (unscaled) frame time, so a readout keeps refreshing while the game's
// time stands still, and a frame without time adds nothing to the average.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class IntervalReadout : public engine::Component {
public:
    /// Seconds between two readings.
    float updateInterval = 0.5f;
    /// Sum of the frame rates seen since the last reading.
    float accum = 0.0f;
    /// Frames counted since the last reading.
    int frames = 0;
    /// Seconds left until the next reading.
    float timeleft = 0.0f;
    /// The label on the same object.
    engine::Ref<engine::Text> uitext;

protected:
    void Start() override;
    void Update() override;
    /// The label's new text at the end of an interval (accum and frames still hold its figures).
    virtual std::string Reading() const = 0;
};
