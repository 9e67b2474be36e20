/*
 * Holds the session flag and announces its changes.
 */
#include "Scripts/LeastForms/FacebookManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void FacebookManager::Init() { LeastFormNotice::Write(TypeLabel(), "no social-network SDK, never logged in"); }

void FacebookManager::Login() { ZorvLog::Warn(TypeLabel() + ": no social-network login on this build"); }

// State is set before the event, so listeners already see a valid login.
void FacebookManager::LoginCompleted() {
    loggedIn = true;
    needToShowLastLevel = true;
    OnLogin.Invoke();
}

// Without a session no event is raised.
void FacebookManager::Logout() {
    if (!loggedIn) return;
    loggedIn = false;
    OnLogout.Invoke();
}
