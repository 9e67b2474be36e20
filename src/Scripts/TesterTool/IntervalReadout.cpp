/*
 * Gathers frame rates each frame and, when the interval runs out, shows Reading and starts afresh.
 */
#include "Scripts/TesterTool/IntervalReadout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void IntervalReadout::Start() {
    uitext = GetComponent<engine::Text>();
    if (!uitext) engine::Log::Error(name() + ": a readout needs a text on its own object; it shows nothing");
    timeleft = updateInterval;
}

void IntervalReadout::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    timeleft -= dt;
    if (dt > 0.0f) {
        // Rates are averaged, not times: frames of 0.01 and 0.04 seconds give (100 + 25) / 2 =
        // 62.5.
        accum += 1.0f / dt;
        ++frames;
    }
    if (timeleft > 0.0f) return;
    if (uitext) uitext->SetText(Reading());
    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
}
