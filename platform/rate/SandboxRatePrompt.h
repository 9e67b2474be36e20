#pragma once
// The sandbox form for tests: a prompt is due until the
// version is rated, the rating page "opens" by raising onPageOpened (a test pauses the app there), and every call
// is recorded in order.
#include <functional>
#include <string>
#include <vector>

#include "platform/rate/RatePrompt.h"

namespace platform {

class SandboxRatePrompt : public RatePrompt {
public:
    bool ShouldPromptRate() override {
        trace.push_back("ShouldPromptRate");
        return !rated && !remindLater;
    }
    void RemindLater() override {
        trace.push_back("RemindLater");
        remindLater = true;
    }
    void RateNow() override {
        trace.push_back("RateNow");
        if (onPageOpened) onPageOpened();
    }
    void OpenRatingPage() override {
        trace.push_back("OpenRatingPage");
        if (onPageOpened) onPageOpened();
    }
    void SetRatedThisVersion(bool value) override {
        trace.push_back(value ? "SetRated" : "ClearRated");
        rated = value;
    }
    bool RatedThisVersion() const override { return rated; }

    bool rated = false;
    bool remindLater = false;
    std::function<void()> onPageOpened;
    std::vector<std::string> trace;
};

}  // namespace platform
