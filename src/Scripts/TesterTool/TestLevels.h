#pragma once
// The tester tool's switches for the network-corrected clock (ZorvUnbiasedTime reads them): use the device's time
// instead, or add a chosen offset to the corrected time. All off at start; nothing is stored.
#include <optional>
#include <string_view>

#include "ZorvLib/Core/TimeSpan.h"

class TestLevels {
public:
    TestLevels() = delete;

    /// The corrected clock answers the device's time and date.
    static inline bool IS_DEVICE_TIME = false;
    /// The corrected clock adds OffsetToUse (ignored while IS_DEVICE_TIME is set).
    static inline bool UseOffset = false;
    static inline Zorv::TimeSpan OffsetToUse{};

    /// The window's "Use Offset LT:" button.
    static void ToggleUseOffset() { UseOffset = !UseOffset; }
    /// The window's time button.
    static void ToggleDeviceTime() { IS_DEVICE_TIME = !IS_DEVICE_TIME; }
    /// "Update Offset": when all four fields read as whole numbers, OffsetToUse becomes that span and UseOffset is
    /// set; otherwise nothing changes. Answers whether the fields were taken.
    static bool UpdateOffset(std::string_view days, std::string_view hours, std::string_view minutes,
                             std::string_view seconds);
    /// A whole number as a tester types it: blanks around, an optional sign, digits, within 32 bits; none otherwise.
    static std::optional<int> WholeNumber(std::string_view text);
    /// "Reset Offset": OffsetToUse back to zero and UseOffset cleared (the window shows "0" in its four fields).
    static void ResetOffset();
};
