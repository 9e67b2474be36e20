#pragma once
// One scheduled notification as the bookkeeping list keeps it: its id, texts, reward text, language, when it fires
// (local clock) and its tap action. IsFired and SerializedString are derived: written with the record, ignored when
// it is read.
#include <cstdint>
#include <string>

#include "Scripts/Notifications/NotificationClickHandler.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Notification {

struct ZorvLocalNotificationTemplate {
    int32_t id = 0;
    bool pictureAdded = false;
    bool rewardCollected = false;
    std::string title;
    std::string message;
    std::string rewards;
    std::string Language;
    DateTime fireDate;
    NotificationClickHandler::Action inGameAction = NotificationClickHandler::Action::None;

    ZorvLocalNotificationTemplate() = default;
    /// From the seven fields joined by "|||" (before Base64): id, title, message, fire ticks, picture flag, rewards,
    /// action. Missing or unreadable fields keep their defaults, with an error line.
    explicit ZorvLocalNotificationTemplate(const std::string& joined);

    /// The fire date is earlier than the local now (in ticks).
    bool IsFired() const;
    /// Base64 of the seven fields joined by "|||".
    std::string SerializedString() const;
};

ZORV_RECORD(ZorvLocalNotificationTemplate, id, pictureAdded, rewardCollected, title, message, rewards, Language,
            fireDate, inGameAction, SerializedString, IsFired)

}  // namespace Zorv::Notification
