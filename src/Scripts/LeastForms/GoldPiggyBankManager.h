#pragma once
// Least form of the gold piggy bank until the store subsystem is built: it reads the id of its reminder
// notification and watches scene loads; there is no bank to fill, open or remind of yet.
#include "ZorvLib/Core/ZorvSingletonUpdater.h"

class GoldPiggyBankManager : public Zorv::ZorvSingletonUpdater<GoldPiggyBankManager> {
public:
    /// Protected-store key of the reminder's notification id.
    static constexpr const char* PIGGY_BANK_NOTIFICATION_ID_KEY = "GoldPiggyBankManager.NotificationId";

    GoldPiggyBankManager() = default;

    void Init() override;

    /// The pending reminder's id, -1 for none.
    int notificationId = -1;
    /// Scene loads seen since creation.
    int scenesSeen = 0;

private:
    void CheckState(int sceneIndex);
};
