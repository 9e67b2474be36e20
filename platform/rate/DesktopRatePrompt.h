#pragma once
// The desktop form: there is no store page to rate the game on, so no prompt is ever due and nothing opens; the
// rated flag is kept for the run only.
#include "platform/rate/RatePrompt.h"

namespace platform {

class DesktopRatePrompt : public RatePrompt {
public:
    bool ShouldPromptRate() override { return false; }
    void RemindLater() override {}
    void RateNow() override {}
    void OpenRatingPage() override {}
    void SetRatedThisVersion(bool rated) override { rated_ = rated; }
    bool RatedThisVersion() const override { return rated_; }

private:
    bool rated_ = false;
};

}  // namespace platform
