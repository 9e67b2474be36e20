#include "Scripts/LeastForms/GoldPiggyBankManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"

void GoldPiggyBankManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "no bank yet; reads its reminder id and watches scene loads");
    notificationId = engine::ObscuredPrefs::GetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, -1);
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) { CheckState(index); });
}

void GoldPiggyBankManager::CheckState(int sceneIndex) {
    // The bank's state (coins, open and close times) comes with the store; a load is only counted here.
    (void)sceneIndex;
    ++scenesSeen;
}
