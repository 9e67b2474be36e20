#pragma once
// Puts the platform accounts back as a new process finds them: the desktop forms of the social network, the game
// service and the platform sign-in, their settings assets read again, the session's hand-over flag down.
namespace testsupport {

void ResetAccountStatics();

}  // namespace testsupport
