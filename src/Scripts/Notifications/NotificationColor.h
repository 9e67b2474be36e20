#pragma once
// A notification's colour, 8 bits per channel, as the phone's notification builder takes it.
#include <cstdint>

namespace Zorv::Notification {

struct NotificationColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(const NotificationColor&, const NotificationColor&) = default;
};

}  // namespace Zorv::Notification
