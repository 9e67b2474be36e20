#pragma once
// The frame-rate readout: twice a second (by default) the average rate of the frames since the last reading,
// "{0:F2} FPS".
#include <string>

#include "Scripts/TesterTool/IntervalReadout.h"

class FPSDisplay : public IntervalReadout {
public:
    /// The readout's text for an average rate: two decimals and " FPS".
    static std::string Format(float framesPerSecond);

protected:
    std::string Reading() const override;
};
