#pragma once
// The web-analytics client in its least form: the event hits the game sends, shaped as the measurement protocol
// wants them (label cut to 300 characters, document title to 1,000, path prefixed with "/" and cut to 1,500, no
// value for -1) and handed to whoever listens (the real client, which posts them, or a test). Nothing is sent here.
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Zorv {

class ZorvGoogleAnalytics {
public:
    static constexpr size_t MAX_LABEL = 300;
    static constexpr size_t MAX_TITLE = 1000;
    static constexpr size_t MAX_PATH = 1500;

    struct EventHit {
        std::string category;
        std::string action;
        std::optional<std::string> label;
        std::optional<int> value;
        std::optional<std::string> docTitle;
        std::optional<std::string> docPath;
        std::optional<std::string> screenName;
    };

    /// Every hit as it would be sent.
    static inline engine::Event<const EventHit&> OnEventHit;

    /// One event hit; empty texts and a value of -1 are left out.
    static void SendEventHit(const std::string& category, const std::string& action, const std::string& label = "",
                             int value = -1, const std::string& docTitle = "", const std::string& docPath = "",
                             const std::string& screenName = "");
    /// The hit SendEventHit would send.
    static EventHit MakeEventHit(const std::string& category, const std::string& action, const std::string& label,
                                 int value, const std::string& docTitle, const std::string& docPath,
                                 const std::string& screenName);
};

}  // namespace Zorv
