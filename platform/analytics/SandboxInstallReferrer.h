#pragma once
// A referrer double: answers whatever text is set, so the campaign road can be tried without a store.
#include <string>

#include "platform/analytics/InstallReferrer.h"

namespace platform {

class SandboxInstallReferrer : public InstallReferrer {
public:
    /// What "--referrer sandbox" answers.
    static constexpr const char* SAMPLE =
        "utm_source=sandbox&utm_medium=cpc&utm_campaign=sandbox%20launch&utm_content=banner";

    explicit SandboxInstallReferrer(std::string text = SAMPLE) : text(std::move(text)) {}

    std::string ReferrerText() const override { return text; }

    std::string text;
};

}  // namespace platform
