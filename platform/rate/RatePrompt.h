#pragma once
// platform::RatePrompt: the platform's "rate this app" service as the game uses it: whether a prompt is due, the
// player's "later" and "rate now", opening the store's rating page, and the rated-this-version flag.
//
// One implementation is current for the process: DesktopRatePrompt by default (a desktop build has no store page,
// so no prompt is ever due and nothing opens), or a SandboxRatePrompt that a test installs or --rate sandbox picks,
// which keeps the flags in memory and records every call. Main thread only.
#include <memory>
#include <string>

namespace platform {

class RatePrompt {
public:
    virtual ~RatePrompt() = default;

    /// A prompt is due now.
    virtual bool ShouldPromptRate() = 0;
    /// The player asked to be reminded later.
    virtual void RemindLater() = 0;
    /// The player wants to rate: the store's rating page opens.
    virtual void RateNow() = 0;
    /// Opens the store's rating page without touching the flags.
    virtual void OpenRatingPage() = 0;
    virtual void SetRatedThisVersion(bool rated) = 0;
    virtual bool RatedThisVersion() const = 0;

    static RatePrompt& Current();
    /// Installs `prompt` as current; null goes back to the desktop form.
    static void SetCurrent(std::shared_ptr<RatePrompt> prompt);
    /// The form a --rate flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
