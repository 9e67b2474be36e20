#pragma once
// What the notification tests share: the inventory tests' headless game (fresh data folder, frozen device clock
// moved only by the test, relaunch over the same folder), a sandbox notification service that outlives a relaunch
// (the device keeps its notifications and its permission across runs of the game), and the scheduler brought up as
// the launch does.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/Notifications/ZorvLocalNotificationManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/Clock.h"
#include "inventory/InventoryTestSupport.h"
#include "platform/notify/SandboxNotifications.h"

namespace notify_test {

class NotifyTest : public inventory_test::InventoryTest {
protected:
    NotifyTest() : service(std::make_shared<platform::SandboxNotifications>()) { Start(); }
    ~NotifyTest() override {
        platform::Notifications::SetCurrent(nullptr);
    }

    void Start() {
        platform::Notifications::SetCurrent(service);
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::ZorvSetting::Instance()->Initialize();
        notices = Zorv::LocalNotifications::Instance();
    }
    void Relaunch() {
        InventoryTest::Relaunch();
        Start();
    }
    void Kill() {
        InventoryTest::Kill();
        Start();
    }
    /// The launch's Initialize, then the reschedule's waits (10 s, 5 s per come-back reminder, 1 s per sale).
    void InitializeAndSettle() {
        notices->Initialize();
        StepSeconds(SETTLE_SECONDS);
    }
    static constexpr double SETTLE_SECONDS = 30.0;

    /// Seconds from now to when each held notification fires, by title and text.
    std::map<std::string, int64_t> HeldInSeconds() const {
        std::map<std::string, int64_t> out;
        for (const auto& h : service->Held()) {
            out[h.notification.title + " | " + h.notification.text] =
                (h.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000;
        }
        return out;
    }
    /// Ids of the held come-back reminders, by text.
    std::map<std::string, int> ComeBackIds() const {
        std::map<std::string, int> out;
        for (const auto& h : service->Held()) {
            if (h.notification.title == Zorv::LocalNotifications::GAME_NAME) out[h.notification.text] = h.id;
        }
        return out;
    }
    int TraceCount(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : service->trace) n += call.rfind(prefix, 0) == 0;
        return n;
    }
    static Zorv::Notification::ZorvLocalNotificationManager* Book() {
        return Zorv::Notification::ZorvLocalNotificationManager::Instance();
    }

    std::shared_ptr<platform::SandboxNotifications> service;
    Zorv::LocalNotifications* notices = nullptr;
};

}  // namespace notify_test
