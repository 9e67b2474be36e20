/*
 * Turns the sums IntervalReadout gathers into text, giving "0.00 FPS" when no frame was counted.
 */
#include "Scripts/TesterTool/FPSDisplay.h"

#include <fmt/format.h>

std::string FPSDisplay::Format(float framesPerSecond) { return fmt::format("{:.2f} FPS", framesPerSecond); }

std::string FPSDisplay::Reading() const { return Format(frames > 0 ? accum / static_cast<float>(frames) : 0.0f); }
