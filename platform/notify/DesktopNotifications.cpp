/*
 * Keeps scheduled notifications in a JSON file between runs and shows due ones through libnotify.
 * Schedule, Status, Held and Poll first see that the file has been read, then leave the work to
 * NotificationBook. Changed closes what should no longer be on screen and rewrites the file, but
 * only once loaded_ is set, so a book that has not read the file cannot overwrite it. shown_ owns
 * one libnotify reference for each id it lists.
 */
#include "platform/notify/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

DesktopNotifications::DesktopNotifications(fs::path dataDir) : dataDir_(std::move(dataDir)) {}

DesktopNotifications::~DesktopNotifications() {
    // What is on screen stays there, as on a phone; only our handles go.
    for (auto& [id, handle] : shown_) g_object_unref(G_OBJECT(handle));
}

// A folder given to the constructor wins; otherwise the schedule lies beside the PlayerPrefs
// database. An empty path means that neither is known yet.
fs::path DesktopNotifications::SchedulePath() const {
    fs::path dir = dataDir_;
    if (dir.empty()) {
        const std::string database = engine::PlayerPrefs::DatabasePath();
        if (database.empty()) return {};
        dir = fs::path(database).parent_path();
    }
    return dir / SCHEDULE_FILE;
}

void DesktopNotifications::EnsureLoaded() {
    if (loaded_) return;
    if (SchedulePath().empty()) return;  // no data folder yet: nothing to read, nowhere to keep
    // Set before Load, so a call that comes back here during the read returns at once. A failed
    // read is not tried again in this run.
    loaded_ = true;
    Load();
}

void DesktopNotifications::Load() {
    const fs::path path = SchedulePath();
    std::error_code error;
    if (!fs::exists(path, error)) return;
    const auto size = fs::file_size(path, error);
    // The size is checked before anything is read, which bounds the memory a damaged file can
    // take.
    if (error || size > MAX_FILE_BYTES) {
        engine::Log::Error("Notifications: the schedule " + path.string() + " is too large or unreadable; starting empty");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false makes a syntax error come back as a discarded value instead of an exception.
    const json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::Log::Error("Notifications: the schedule " + path.string() + " is not a JSON list; starting empty");
        return;
    }
    const int64_t now = engine::Clock::UtcNowMs();
    int dropped = 0;
    for (const json& entry : doc) {
        // A missing id falls back to a null value, so this one test turns away both absent ids and
        // ids that are not integers.
        if (!entry.is_object() || !entry.value("id", json()).is_number_integer()) {
            engine::Log::Warning("Notifications: a schedule entry without an id is skipped");
            continue;
        }
        HeldNotification held;
        held.id = entry.value("id", 0);
        held.channel = entry.value("channel", std::string());
        LocalNotification& n = held.notification;
        n.title = entry.value("title", std::string());
        n.text = entry.value("text", std::string());
        n.smallIcon = entry.value("smallIcon", std::string());
        n.largeIcon = entry.value("largeIcon", std::string());
        n.fireTimeMs = entry.value("fireTimeMs", int64_t{0});
        const json color = entry.value("color", json::array());
        // A short list or an entry that is not a number leaves that component at its initial
        // value; entries past the fourth are ignored.
        for (size_t i = 0; i < 4 && color.is_array() && i < color.size(); ++i) {
            if (color[i].is_number()) n.color[i] = color[i].get<float>();
        }
        // Due exactly now counts as past: at 5000, an entry for 5000 is dropped and one for 5001
        // is held. An entry without a time reads as 0 and is dropped too.
        if (n.fireTimeMs <= now) {
            ++dropped;
            continue;
        }
        Hold(std::move(held));
    }
    if (dropped > 0) {
        engine::Log::Info("Notifications: " + std::to_string(dropped) +
                          " notification(s) fell due while the game was closed; dropped");
        // Rewritten at once, or the same entries would be counted as dropped again at the next
        // start.
        Store();
    }
}

void DesktopNotifications::Store() const {
    const fs::path path = SchedulePath();
    if (path.empty()) return;
    json doc = json::array();
    for (const auto& [id, held] : held_) {
        // Only those still to come are written, so a delivered notification does not return after
        // a restart.
        if (held.status != NotificationStatus::Scheduled) continue;
        const LocalNotification& n = held.notification;
        doc.push_back({{"id", id},
                       {"channel", held.channel},
                       {"title", n.title},
                       {"text", n.text},
                       {"smallIcon", n.smallIcon},
                       {"largeIcon", n.largeIcon},
                       {"color", {n.color[0], n.color[1], n.color[2], n.color[3]}},
                       {"fireTimeMs", n.fireTimeMs}});
    }
    // Written aside and moved over, so a crash never leaves half a schedule.
    const fs::path temp = path.string() + ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(2);
        if (!out) {
            engine::Log::Error("Notifications: the schedule cannot be written to " + temp.string());
            return;
        }
    }
    std::error_code error;
    // The temporary file lies in the same folder as the schedule, so the rename need not cross
    // file systems.
    fs::rename(temp, path, error);
    if (error) engine::Log::Error("Notifications: the schedule cannot be kept at " + path.string() + ": " + error.message());
}

void DesktopNotifications::Schedule(int id, const LocalNotification& notification, const std::string& channel) {
    EnsureLoaded();
    NotificationBook::Schedule(id, notification, channel);
}

NotificationStatus DesktopNotifications::Status(int id) const {
    // Even a query may trigger the first read, which changes members; the object itself must
    // therefore not be declared const.
    const_cast<DesktopNotifications*>(this)->EnsureLoaded();
    return NotificationBook::Status(id);
}

std::vector<HeldNotification> DesktopNotifications::Held() const {
    const_cast<DesktopNotifications*>(this)->EnsureLoaded();
    return NotificationBook::Held();
}

void DesktopNotifications::Poll() {
    EnsureLoaded();
    NotificationBook::Poll();
}

void DesktopNotifications::Changed() {
    CloseShownThatWent();
    if (loaded_) Store();
}

// A handle stays only while its id is held as Delivered. An id that is gone, or is Scheduled
// again, has its notification closed and its reference released.
void DesktopNotifications::CloseShownThatWent() {
    for (auto it = shown_.begin(); it != shown_.end();) {
        const auto held = held_.find(it->first);
        if (held != held_.end() && held->second.status == NotificationStatus::Delivered) {
            ++it;
            continue;
        }
        auto* handle = static_cast<NotifyNotification*>(it->second);
        notify_notification_close(handle, nullptr);
        g_object_unref(G_OBJECT(handle));
        // erase gives the next valid position, so the loop advances by hand in both branches.
        it = shown_.erase(it);
    }
}

void DesktopNotifications::Show(const HeldNotification& held) {
    engine::Log::Info("Notification shown: " + held.notification.title + " | " + held.notification.text);
    // The service is tried once, at the first notification, and the result holds for the run. The
    // log line above comes first so that each notification leaves a trace even without a service.
    if (!serviceTried_) {
        serviceTried_ = true;
        serviceUp_ = notify_is_initted() || notify_init("Plinkory");
        if (!serviceUp_) engine::Log::Warning("Notifications: no desktop notification service; notifications go to the log only");
    }
    if (!serviceUp_) return;
    // Only title and text reach the desktop; the icons and the color are kept in the schedule but
    // not passed on.
    NotifyNotification* note =
        notify_notification_new(held.notification.title.c_str(), held.notification.text.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
        // One refusal says the service is not there for this run: later ones go to the log only.
        engine::Log::Warning(std::string("Notifications: the desktop did not show it (") +
                             (error != nullptr ? error->message : "no reason given") +
                             "); notifications go to the log only");
        serviceUp_ = false;
        // Freed only now because the warning above reads its message.
        if (error != nullptr) g_error_free(error);
        g_object_unref(G_OBJECT(note));
        return;
    }
    // The map is about to take over the new reference, so the old one under this id is released
    // first or it would leak.
    if (auto old = shown_.find(held.id); old != shown_.end()) g_object_unref(G_OBJECT(old->second));
    shown_[held.id] = note;
}

}  // namespace platform
