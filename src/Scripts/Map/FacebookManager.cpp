/*
 * Only logs login requests; LoginCompleted sets both flags before raising OnLogin, so handlers see
 * the new state.
 */
#include "Scripts/Map/FacebookManager.h"

#include "ZorvLib/Core/ZorvLog.h"

void FacebookManager::Login() { ZorvLog::Info("FacebookManager: no social network on this build; login skipped"); }

void FacebookManager::LoginCompleted() {
    loggedIn = true;
    needToShowLastLevel = true;
    OnLogin.Invoke();
}
