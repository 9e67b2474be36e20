/*
 * Turns the first login with each network into one analytics event and, for Facebook, Apple and
 * Google, into a request for a shared reward. The result of ReportLogin gates that request, and a
 * second flag in the protected store keeps the reward to one across the three networks.
 */
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"

#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"

void ZorvLoginReporter::Initialize() { ReportLogin(LOGIN_DEFAULT); }

bool ZorvLoginReporter::ReportLogin(const std::string& network) {
    // For "Facebook" the key becomes "ZorvLoginReporter.LoginFacebook", so changing a network name
    // would make its login count as new.
    const std::string key = std::string(PP_KEY_LOGIN_PRE) + network;
    if (Zorv::ZorvPlayerPrefs::GetBool(key, false)) return false;
    Zorv::ZorvPlayerPrefs::SetBool(key, true);
    Zorv::ZorvGoogleAnalytics::SendEventHit("Login", network, "", -1);
    return true;
}

void ZorvLoginReporter::ReportFbLogin() {
    if (ReportLogin(LOGIN_FACEBOOK)) GiveConnectionReward();
}

void ZorvLoginReporter::ReportAppleLogin() {
    if (ReportLogin(LOGIN_APPLE)) GiveConnectionReward();
}

void ZorvLoginReporter::ReportNativeLogin() {
    if (platform::Device::Current().Platform() == platform::RuntimePlatform::IPhonePlayer) {
        ReportLogin(LOGIN_GAME_CENTER);
    } else {
        ReportGoogleLogin();
    }
}

void ZorvLoginReporter::ReportGoogleLogin() {
    if (ReportLogin(LOGIN_GOOGLE)) GiveConnectionReward();
}

void ZorvLoginReporter::GiveConnectionReward() {
    if (engine::ObscuredPrefs::GetBool(REWARD_KEY, false)) return;
    ItemManager* items = ItemManager::Instance();
    // Leaving before the flag is set keeps the reward open for a first login with another network.
    if (items == nullptr) return;
    // The flag is written to disk first: a crash in between loses the reward once rather than paying it twice.
    engine::ObscuredPrefs::SetBool(REWARD_KEY, true);
    engine::PlayerPrefs::Save();
    items->IncrementCapOfLife(REWARD_LIFE_SLOTS, true);
    items->AddGems(REWARD_GEMS, ReasonLabel::FBLogin);
    // The refill comes after the cap was raised, so that it can include the new slot.
    items->FullLife();
}
