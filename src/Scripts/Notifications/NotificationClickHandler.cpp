/*
 * Overwrites the one pending action and its reward text; a reset clears only the action.
 */
#include "Scripts/Notifications/NotificationClickHandler.h"

namespace Zorv::Notification {

void NotificationClickHandler::SetPendingNotificationAction(Action action, std::string reward) {
    PendingNotificationAction = action;
    Rewards = std::move(reward);
}

}  // namespace Zorv::Notification
