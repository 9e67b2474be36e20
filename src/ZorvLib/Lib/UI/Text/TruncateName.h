#pragma once
// TruncateName: a label for player names, shortened to a word boundary so that long names fit their plate: a
// trimmed name of at most MAX_WIDTH characters shows whole; a longer one shows its first MAX_WIDTH + 1
// characters, cut before their last blank when they have one.
#include <string>

#include "ZorvLib/Lib/Localization/ZorvText.h"

class TruncateName : public ZorvText {
public:
    TruncateName() = default;

    int MAX_WIDTH = 13;

    /// Shows `text` shortened.
    void SetText(const std::string& text);

protected:
    /// Shortens whatever the label shows.
    void OnEnable() override;
};
