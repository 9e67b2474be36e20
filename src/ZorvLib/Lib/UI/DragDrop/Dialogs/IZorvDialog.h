#pragma once
// What both dialog panels offer their openers: a listener for the text of the button that ended the dialog.
#include <functional>
#include <string>

#include "engine/core/OwnerKey.h"

class IZorvDialog {
public:
    virtual ~IZorvDialog() = default;
    /// Adds `subscriber` under `owner` (an owner's earlier listener is replaced; it goes with a destroyed owner).
    /// Listeners run in the order they subscribed.
    virtual void SubscribeClosed(engine::OwnerKey owner, std::function<void(const std::string&)> subscriber) = 0;
};
