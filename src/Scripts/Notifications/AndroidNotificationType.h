#pragma once
// The layout kinds of a notification.
namespace Zorv::Notification {

enum class AndroidNotificationType : int { Text = 0, Picture = 1, FullBg = 2 };

}  // namespace Zorv::Notification
