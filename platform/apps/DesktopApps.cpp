/*
 * Answers no to both queries without looking at the name passed.
 */
#include "platform/apps/DesktopApps.h"

namespace platform {

bool DesktopApps::IsPackageInstalled(const std::string&) { return false; }

bool DesktopApps::CanOpenUrlScheme(const std::string&) { return false; }

}  // namespace platform
