#pragma once
// The device language as the text runtime asks for it: the OS language's English name ("French", "Norwegian",
// "ChineseTraditional"), "Unknown" when it cannot tell. By default the platform's device facts answer, so the
// runtime and the device read one locale table; a test can set a source of its own.
#include <functional>
#include <string>

class SystemLanguage {
public:
    SystemLanguage() = delete;

    /// Replaces the source; an empty function goes back to the platform's current device.
    static void SetSource(std::function<std::string()> source);
    /// The current source's answer; "Unknown" when it fails or answers nothing.
    static std::string Name();
};
