/*
 * Decides from a stored sign-out count whether to start sign-in, and updates that count from the
 * outcome. Initialize asks CanAutoConnect, which loads the count; Connect then hooks both outcome
 * events, and whichever handler runs stores the new count and unhooks both through
 * ConnectionFinished.
 */
#include "Scripts/LeastForms/LoginManager.h"

#include <algorithm>
#include <string>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "engine/storage/PlayerPrefs.h"

void LoginManager::Init() { LeastFormNotice::Write(TypeLabel(), "sign-in policy only; the facade has no client"); }

void LoginManager::Initialize() {
    if (CanAutoConnect()) {
        Connect();
    } else {
        ZorvLog::Warn(std::string(IsEnabled() ? "True" : "False") + " Cannot auto connect, player have declined " +
                      std::to_string(disconnectCount) + " times");
    }
}

int LoginManager::MaxDisconnectCount() {
#ifdef __ANDROID__
    return 0;
#else
    return 2;
#endif
}

bool LoginManager::CanAutoConnect() {
    disconnectCount = engine::PlayerPrefs::GetInt(ppKey, 0);
    if (!IsEnabled()) return false;
    // With a maximum of 2, the counts -1, 0 and 1 pass; with a maximum of 0 only -1 does, so a
    // first run there depends on the day rule below.
    if (disconnectCount < MaxDisconnectCount()) return true;
    Zorv::LocalAnalytics* analytics = Zorv::LocalAnalytics::Instance();
    if (analytics == nullptr) return false;
    return analytics->LocalData().NumUniqueDays % AUTO_CONNECT_DAY_PERIOD == 0;
}

bool LoginManager::IsConnected() const {
    return Zorv::ZorvGameServiceManager::HasInstance() && Zorv::ZorvGameServiceManager::Instance()->IsConnected();
}

bool LoginManager::IsValidGoogleLogin() const {
    if (!IsConnected()) return false;
    Zorv::ZorvGameServiceManager* facade = Zorv::ZorvGameServiceManager::Instance();
    return !facade->PlayerId().empty() && !facade->PlayerIdToken().empty();
}

void LoginManager::Connect() {
    ZorvLog::Warn("Connecting to game service");
    // Hooked before the facade is asked, so an outcome raised during its Connect is still heard.
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { OnConnected(); });
    Zorv::ZorvGameServiceManager::OnPlayerDisconnected.Add(this, [this] { OnDisconnected(); });
    if (Zorv::ZorvGameServiceManager* facade = Zorv::ZorvGameServiceManager::Instance()) facade->Connect();
}

void LoginManager::OnConnected() {
    disconnectCount = -1;
    engine::PlayerPrefs::SetInt(ppKey, disconnectCount);
    ConnectionFinished();
}

void LoginManager::OnDisconnected() {
    // The floor of 1 turns the signed-in mark -1 into 1 rather than 0, which would read as never
    // signed in; a count of 1 becomes 2.
    disconnectCount = std::max(disconnectCount + 1, 1);
    engine::PlayerPrefs::SetInt(ppKey, disconnectCount);
    engine::Log::Info("Google Disconnected == NoLogin");
    ConnectionFinished();
}

void LoginManager::ConnectionFinished() {
    engine::Log::Info("Google Finished");
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Remove(this);
    Zorv::ZorvGameServiceManager::OnPlayerDisconnected.Remove(this);
}
