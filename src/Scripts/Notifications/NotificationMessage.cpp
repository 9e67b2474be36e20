/*
 * Fixes the unique id and showing time at construction; later changes to the texts or delay update
 * neither.
 */
#include "Scripts/Notifications/NotificationMessage.h"

namespace Zorv {

NotificationMessage::NotificationMessage() : ShowingTime(DateTime::MaxValue) {}

NotificationMessage::NotificationMessage(std::string title, std::string message, int32_t pendingSeconds)
    : NotificationMessage(false, std::move(title), std::move(message), pendingSeconds) {}

// UniqueId reads the members because the parameters are already moved from, so Title and Message
// must stay declared before it.
NotificationMessage::NotificationMessage(bool playSound, std::string title, std::string message,
                                         int32_t pendingSeconds)
    : PlaySound(playSound),
      Title(std::move(title)),
      Message(std::move(message)),
      PendingSeconds(pendingSeconds),
      UniqueId(MakeUniqueId(Title, Message)),
      ShowingTime(DateTime::Now().AddSeconds(pendingSeconds)) {}

// Counts the delay from this call, not from construction, so the printed time can be later than
// ShowingTime.
std::string NotificationMessage::ToString() const {
    return Title + " " + Message + " Schedule For : " +
           DateTime::UtcNow().AddSeconds(PendingSeconds).ToLocalTime().ToIsoString();
}

}  // namespace Zorv
