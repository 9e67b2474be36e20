#pragma once
// The texts the toolkit itself shows (the exit question and its answers, the loading line, the pack dialog's
// infinite-life line), looked up by row id: through the text runtime (TextStrings) in the player's language when
// the build has it and it exists, else from the English column of the text table. Screens compare reported
// button texts with what these return, so both sides must use it.
#include <string>

#include "Localization/Localization.h"

class UiTexts {
public:
    UiTexts() = delete;

    /// The row's text; empty for a row the table does not have.
    static std::string Get(Localization::rowIds id);
    /// The row's text with {0} replaced by `arg`; the unformatted text (logged) when its placeholders are broken.
    static std::string GetFmt(Localization::rowIds id, const std::string& arg);
};
