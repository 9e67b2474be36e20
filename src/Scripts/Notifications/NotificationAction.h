#pragma once
// A button or tap action of a notification: what it says and which scene object and method handle it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Zorv::Notification {

struct NotificationAction {
    std::string Identifier;
    std::string Title;
    std::string Icon;
    bool Foreground = true;
    std::string HandlerObjectName;
    std::string HandlerMethod;

    NotificationAction() = default;
    /// The handler's object name and method are set only when the handler exists.
    NotificationAction(std::string identifier, std::string title, const engine::Component* handler,
                       std::string handlerMethod)
        : Identifier(std::move(identifier)), Title(std::move(title)) {
        if (handler == nullptr) return;
        HandlerObjectName = handler->gameObject()->name();
        HandlerMethod = std::move(handlerMethod);
    }
};

}  // namespace Zorv::Notification
