/*
 * Turns game events, purchases, error log lines and the install campaign into measurement hits and
 * passes them through Send, which either posts them through the client or holds them in
 * blockedQueue. Init creates the client and has to run before Initialize, whose steps use it.
 * Those steps settle the user id, wait out the hold placed on a fresh user, then lift BlockAll and
 * send the campaign hit. Held hits leave through FlushHeld, after a direct post or when the
 * internet comes back. The static senders raise their events first, so listeners hear of a hit
 * even when no instance exists to send it.
 */
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cmath>

#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "Marrowby/AppVersionReader.h"
#include "Marrowby/GameGoals/GoalManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Dravik/Managers/Dravik.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/AnalyticsRedactor.h"
#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "platform/device/Device.h"
#include "platform/device/SystemFacts.h"
#include "platform/screen/Display.h"

namespace Zorv {
namespace {

using HitType = MeasurementHit::HitType;

// Error lines of other threads on their way to the main thread.
std::atomic<int> foreignLines{0};
// The exception hit of a line must not itself become one.
bool inHandleLog = false;

// The limit is measured by the Utf8 helpers rather than by text.size(), so a cut does not land
// inside a multi-byte character.
std::string Cut(const std::string& text, size_t characters) {
    return engine::Utf8::Length(text) <= characters ? text : engine::Utf8::Substring(text, 0, characters);
}

// Money and prices as the protocol writes them: plain decimals, never an exponent or a locale's comma.
std::string Decimal(double value) {
    // A NaN or an infinity would be printed as a word; it is sent as "0" instead. Finite values
    // are rounded to two places, so 1.999 becomes 2.00.
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

std::string GraphicsDeviceVersion() {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = engine::App::Renderer();
    // The tests run in this order because the query needs a renderer, and the name means something
    // only after the query succeeded.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "Unknown";
    return std::string("SDL ") + info.name;
}

}  // namespace

// Send, FlushHeld and HandleLog check for a missing client, but SaveUserId, SendCampaignData and
// SetCustomHitDimensions use it unchecked, so this has to run before them.
void ZorvGoogleAnalytics::Init() { client_ = std::make_unique<MeasurementProtocolClient>(); }

void ZorvGoogleAnalytics::Start() {
    // Dropping the earlier listener first keeps a second Start from having each error line
    // reported twice.
    if (logListener_ >= 0) engine::Log::RemoveListener(logListener_);
    logListener_ = engine::Log::AddListener(&ZorvGoogleAnalytics::OnLogEntry);
    ZorvReachability::InternetAvailable.Add(this, [this] { FlushHeld(); });
}

void ZorvGoogleAnalytics::OnDestroy() {
    if (logListener_ >= 0) engine::Log::RemoveListener(logListener_);
    logListener_ = -1;
    // The callback added in Start captures this, so it has to be gone before the object is.
    ZorvReachability::InternetAvailable.Remove(this);
}

void ZorvGoogleAnalytics::Initialize() {
    LocalAnalytics* local = LocalAnalytics::Instance();
    // Set before the steps below begin, so that a fresh user's hits are held from here on until
    // SendCampaignData lifts the block.
    BlockAll = local != nullptr && local->IsNewFreshUser(NEW_USER_HOLD_SECONDS);
    UserId.clear();
    UpdateGAVersionAndName();
    // Only one run of the steps may be live; two would each send a campaign hit, and the first to
    // finish would end the other's hold.
    if (waitForAdvId_.valid()) StopSteps(waitForAdvId_);
    waitForAdvId_ = StartSteps(WaitForAdvertisingId());
}

// A session that does not continue the last one goes through Initialize again, with its hold,
// version check and campaign hit. HasInstance is asked first, so without LocalAnalytics nothing
// happens.
void ZorvGoogleAnalytics::RefreshPause() {
    LocalAnalytics* local = LocalAnalytics::HasInstance() ? LocalAnalytics::Instance() : nullptr;
    if (local != nullptr && !local->IsContinuedSession) Initialize();
}

engine::Steps ZorvGoogleAnalytics::WaitForAdvertisingId() {
    // An id stored by an earlier run is taken at once and skips the wait for the advertising id.
    if (engine::PlayerPrefs::HasKey(PP_KEY_USER_ID)) {
        SaveUserId(engine::PlayerPrefs::GetString(PP_KEY_USER_ID, ""));
    } else {
        const float began = engine::Time::realtimeSinceStartup();
        // The wait ends at whichever comes first, the advertising id or the time limit, so a
        // device that has no such id still gets through to the campaign hit.
        while (engine::Time::realtimeSinceStartup() - began < ADV_ID_WAIT_SECONDS &&
               !(ZorvIdentifiers::HasInstance() && ZorvIdentifiers::Instance()->HasAdvId())) {
            co_await engine::NextFrame{};
        }
        ZorvIdentifiers* ids = ZorvIdentifiers::Instance();
        // After a timeout GetIdentifier is taken for whatever it gives. An empty result is logged
        // by SaveUserId and not stored, so the key stays unset and the next run of these steps
        // waits again.
        SaveUserId(ids != nullptr ? ids->GetIdentifier() : std::string());
    }
    // Only a fresh user pays this second wait; meanwhile hits gather in blockedQueue.
    if (BlockAll) co_await engine::Seconds{CAMPAIGN_HOLD_SECONDS};
    SendCampaignData();
    // Clearing the handle tells Initialize that there is no run left to stop.
    waitForAdvId_ = {};
}

void ZorvGoogleAnalytics::SaveUserId(const std::string& id) {
    if (id.empty()) {
        ZorvLog::Error("User id is null");
        return;
    }
    UserId = id;
    // Given to the client before the system info goes out, so that those hits already carry the
    // user id.
    client_->SetUserId(id);
    engine::PlayerPrefs::SetString(PP_KEY_USER_ID, id);
    SubmitOneTimeSystemInfo();
}

void ZorvGoogleAnalytics::SubmitOneTimeSystemInfo() {
    const std::string& clientId = client_->ClientId();
    // A stored copy equal to the client's id marks the device facts as sent for this client. A
    // newly made client id no longer matches, so the facts go out again.
    if (engine::PlayerPrefs::HasKey(PP_KEY_CLIENT_ID) &&
        engine::PlayerPrefs::GetString(PP_KEY_CLIENT_ID, "") == clientId) {
        return;
    }
    const platform::SystemFacts facts = platform::SystemFacts::Current();
    const platform::Device& device = platform::Device::Current();
    const platform::Display::PixelSize screen = platform::Display::Current().Size();
    const std::string details = "Model=" + facts.deviceModel + ", Name=" + facts.deviceName +
                                ",Type=" + facts.deviceType + ", OS=" + device.OperatingSystem() +
                                ", Processor=" + std::to_string(facts.processorCount) +
                                ", Graphics=" + GraphicsDeviceVersion() + ", Screen=" + std::to_string(screen.width) +
                                " x " + std::to_string(screen.height);
    SendEventHit("SystemInfo", "Device", details);
    SendEventHit("SystemInfo", "systemLanguage", device.SystemLanguageName());
    if (GoalManager* goals = GoalManager::Instance()) goals->GameOpened();
    // Written last: a run that ends before this point leaves no mark, and the facts are sent on
    // the next occasion.
    engine::PlayerPrefs::SetString(PP_KEY_CLIENT_ID, clientId);
}

void ZorvGoogleAnalytics::SendCampaignData() {
    MeasurementHit hit(HitType::AppView);
    using Dravik::API::DravikAPIUserDeviceManager;
    const Dravik::API::RegisterDeviceRequest* device =
        DravikAPIUserDeviceManager::HasInstance() ? DravikAPIUserDeviceManager::Instance()->lastFetchDevice.get()
                                                  : nullptr;
    // The campaign on the fetched device record wins, and the referrer is consulted only when that
    // record names no source. Name and "cm" are sent only beside a source; with no source from
    // either place the hit goes out without campaign fields.
    if (device != nullptr && device->CBCampSource && !device->CBCampSource->empty()) {
        hit.Set("cs", *device->CBCampSource);
        if (device->CBCampName && !device->CBCampName->empty()) hit.Set("cn", *device->CBCampName);
        if (device->CBFromAppName && !device->CBFromAppName->empty()) hit.Set("cm", *device->CBFromAppName);
    } else {
        const MeasurementProtocolClient::Campaign& campaign = client_->InstallCampaign();
        if (!campaign.source.empty()) {
            hit.Set("cs", campaign.source);
            if (!campaign.name.empty()) hit.Set("cn", campaign.name);
            if (!campaign.content.empty()) hit.Set("cm", campaign.content);
        }
    }
    // Lifted before Send, or the campaign hit would itself be held. When online, Send posts this
    // hit first and then flushes the held ones, so the campaign precedes the hits that waited for
    // it.
    BlockAll = false;
    Send(std::move(hit));
}

// Services that have no instance yet, and values that are empty, leave their dimension out rather
// than sending a blank. The session count and the level are the exceptions: they are always set,
// with 0 as the fallback.
void ZorvGoogleAnalytics::SetCustomHitDimensions(MeasurementHit& hit) {
    if (!client_->ScreenName().empty()) hit.Set("cd", client_->ScreenName());
    LocalAnalytics* local = LocalAnalytics::HasInstance() ? LocalAnalytics::Instance() : nullptr;
    hit.Set("cd7", std::to_string(local != nullptr ? local->GetAppSessionCount() : 0));
    hit.Set("cd8", std::to_string(GetCurrentOrMaxLevel()));
    if (TextStrings::HasInstance() && !TextStrings::Instance()->LanguageValue.empty()) {
        hit.Set("cd6", TextStrings::Instance()->LanguageValue);
    }
    if (ZorvIdentifiers::HasInstance()) {
        ZorvIdentifiers* ids = ZorvIdentifiers::Instance();
        if (const std::string adv = ids->ZorvAdvertiserId(); !adv.empty()) hit.Set("cd1", adv);
        if (const std::string device = ids->DeviceId(); !device.empty()) hit.Set("cd2", device);
    }
    if (Dravik::Dravik::HasInstance()) {
        if (const std::string user = Dravik::Dravik::Instance()->UserId(); !user.empty()) hit.Set("cd3", user);
    }
    if (ZorvGameServiceManager::HasInstance()) {
        const ZorvGameServiceManager* games = ZorvGameServiceManager::Instance();
        if (games->IsConnected() && !games->PlayerId().empty()) hit.Set("cd4", games->PlayerId());
    }
}

ZorvGoogleAnalytics::EventHit ZorvGoogleAnalytics::MakeEventHit(const std::string& category, const std::string& action,
                                                                const std::string& label, int value,
                                                                const std::string& docTitle,
                                                                const std::string& docPath,
                                                                const std::string& screenName) {
    EventHit hit;
    hit.category = category;
    hit.action = action;
    if (!screenName.empty()) hit.screenName = screenName;
    if (!label.empty()) hit.label = Cut(label, MAX_LABEL);
    // -1 means no value, so a real -1 cannot be sent, while 0 goes out as "ev" 0.
    if (value != -1) hit.value = value;
    if (!docTitle.empty()) hit.docTitle = Cut(docTitle, MAX_TITLE);
    // A path gets its leading slash before the cut, so "shop/gems" becomes "/shop/gems" and the
    // slash counts towards MAX_PATH. The test for empty also guards front().
    if (!docPath.empty()) hit.docPath = Cut(docPath.front() == '/' ? docPath : "/" + docPath, MAX_PATH);
    return hit;
}

bool ZorvGoogleAnalytics::SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                                       int value, const std::string& docTitle, const std::string& docPath,
                                       const std::string& screenName) {
    const EventHit hit = MakeEventHit(category, action, label, value, docTitle, docPath, screenName);
    OnEventHit.Invoke(hit);
    // A hit never brings the client up: before the launch created it there is nowhere to send.
    return HasInstance() && Instance()->SendEvent(hit, true);
}

// Leaves out the custom dimensions, and with them the remembered screen name; the client's
// envelope is still added when the hit is posted.
bool ZorvGoogleAnalytics::SendPlainEventHit(const std::string& category, const std::string& action,
                                            const std::string& label) {
    const EventHit hit = MakeEventHit(category, action, label, -1, "", "", "");
    OnEventHit.Invoke(hit);
    return HasInstance() && Instance()->SendEvent(hit, false);
}

bool ZorvGoogleAnalytics::SendEvent(const EventHit& event, bool withDimensions) {
    MeasurementHit hit(HitType::Event);
    // Dimensions go in first because Set replaces: the event's own screen name below then
    // overrides the remembered one in "cd".
    if (withDimensions) SetCustomHitDimensions(hit);
    if (event.screenName) {
        // Remembered in the client, so later hits with dimensions report this screen until another
        // event names one.
        client_->SetScreenName(*event.screenName);
        hit.Set("cd", *event.screenName);
    }
    hit.Set("ec", event.category);
    hit.Set("ea", event.action);
    if (event.label) hit.Set("el", *event.label);
    if (event.value) hit.Set("ev", std::to_string(*event.value));
    if (event.docTitle) hit.Set("dt", *event.docTitle);
    if (event.docPath) hit.Set("dp", *event.docPath);
    return Send(std::move(hit));
}

bool ZorvGoogleAnalytics::SendTransactionHit(const TransactionHit& transaction) {
    OnTransactionHit.Invoke(transaction);
    if (!HasInstance()) return false;
    ZorvGoogleAnalytics* self = Instance();
    MeasurementHit hit(HitType::Transaction);
    self->SetCustomHitDimensions(hit);
    hit.Set("ti", transaction.transactionId);
    if (!transaction.affiliation.empty()) hit.Set("ta", transaction.affiliation);
    if (!transaction.currencyCode.empty()) hit.Set("cu", transaction.currencyCode);
    // A beta build reports no revenue, and since zero amounts are left out, its hit has no "tr" at
    // all. Shipping and tax are passed on as given.
    const double revenue = AppVersionReader::IsBetaVersion() ? 0.0 : transaction.revenue;
    if (revenue != 0.0) hit.Set("tr", Decimal(revenue));
    if (transaction.shipping != 0.0) hit.Set("ts", Decimal(transaction.shipping));
    if (transaction.tax != 0.0) hit.Set("tt", Decimal(transaction.tax));
    return self->Send(std::move(hit));
}

bool ZorvGoogleAnalytics::SendItemHit(const ItemHit& item) {
    OnItemHit.Invoke(item);
    if (!HasInstance()) return false;
    ZorvGoogleAnalytics* self = Instance();
    const bool beta = AppVersionReader::IsBetaVersion();
    MeasurementHit hit(HitType::Item);
    self->SetCustomHitDimensions(hit);
    hit.Set("ti", item.transactionId);
    hit.Set("in", item.name);
    hit.Set("ic", item.sku);
    // Unlike a transaction's amounts, price and quantity are sent even when zero: a beta build
    // writes "0.00" and "0". The shared "ti" ties the item to its transaction.
    hit.Set("ip", Decimal(beta ? 0.0 : item.price));
    hit.Set("iq", std::to_string(beta ? 0 : item.quantity));
    if (!item.category.empty()) hit.Set("iv", item.category);
    if (!item.currencyCode.empty()) hit.Set("cu", item.currencyCode);
    return self->Send(std::move(hit));
}

void ZorvGoogleAnalytics::SendCustomDimensions() {
    MeasurementHit hit(HitType::AppView);
    SetCustomHitDimensions(hit);
    Send(std::move(hit));
}

int ZorvGoogleAnalytics::GetCurrentOrMaxLevel() {
    const int current = GlobalData::GetCurrentLevel();
    // A current level of 0 or less counts as none, and the highest unlocked level stands in for
    // it.
    return current > 0 ? current : GetMaxLevel();
}

int ZorvGoogleAnalytics::GetMaxLevel() {
    UnlockManager* unlocks = UnlockManager::Instance();
    return unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 0;
}

void ZorvGoogleAnalytics::DeleteCache(bool reDownloadNow) {
    using Dravik::API::DravikAPIUserDeviceManager;
    ZorvLog::Warn(std::string("--- Delete Cache configs. ReDownloadNow: ") + (reDownloadNow ? "True" : "False"));
    if (LevelsConfigDownloader* levels = LevelsConfigDownloader::Instance()) levels->DeleteCache();
    if (ZorvEventManager* timers = ZorvEventManager::Instance()) {
        timers->NowEvent(DravikAPIUserDeviceManager::EVENT_LAST_FETCH_GAME);
    }
    engine::ObscuredPrefs::DeleteKey(DravikAPIUserDeviceManager::PP_KEY_LAST_GAME);
    // The clearing above comes before the downloads below; the other way round, fresh data could
    // be deleted again. Each manager is skipped when it has no instance.
    if (!reDownloadNow) return;
    if (LevelsConfigDownloader* levels = LevelsConfigDownloader::Instance()) levels->DownloadNow();
    if (DravikAPIUserDeviceManager* devices = DravikAPIUserDeviceManager::Instance()) devices->GetUserNow();
}

void ZorvGoogleAnalytics::UpdateGAVersionAndName() {
    // "0" stands for a version never stored, so a first launch also differs from the running
    // version and clears the caches. The new version is stored before the clearing, so a second
    // call in the same run returns early.
    const std::string stored = engine::PlayerPrefs::GetString(AppVersionKey, "0");
    const std::string running = ZorvAppVersion::Name();
    if (stored == running) return;
    engine::PlayerPrefs::SetString(AppVersionKey, running);
    ZorvLog::Warn("App Updated from : " + stored + " to " + running);
    DeleteCache(false);
}

void ZorvGoogleAnalytics::OnLogEntry(const engine::LogEntry& entry) {
    if (entry.level != engine::LogLevel::Error && entry.level != engine::LogLevel::Exception) return;
    if (ZorvMainThreadDispatcher::IsMainThread()) {
        if (HasInstance()) Instance()->HandleLog(entry.text, entry.stackTrace, entry.level);
        return;
    }
    // Another thread: the line waits for the main thread, within a small allowance so that a thread that keeps
    // failing cannot pile them up.
    if (foreignLines.fetch_add(1) >= MAX_FOREIGN_LINES) {
        foreignLines.fetch_sub(1);
        return;
    }
    // Text and stack are copied into the task, since the entry is only a reference and the task
    // runs after this call has returned.
    ZorvMainThreadDispatcher::Enqueue([text = entry.text, stack = entry.stackTrace, level = entry.level] {
        // The place is given back first, whether or not an instance is left to handle the line.
        foreignLines.fetch_sub(1);
        if (HasInstance()) Instance()->HandleLog(text, stack, level);
    });
}

// Without a reachability instance the app counts as online, so Send posts instead of holding.
// HandleLog is stricter and drops its line in that case.
bool ZorvGoogleAnalytics::IsOffline() { return ZorvReachability::HasInstance() && ZorvReachability::IsOffline(); }

void ZorvGoogleAnalytics::HandleLog(const std::string& logString, const std::string& stackTrace,
                                    engine::LogLevel type) {
    if (type != engine::LogLevel::Error && type != engine::LogLevel::Exception) return;
    // inHandleLog is a plain bool, which suffices because OnLogEntry brings each line here on the
    // main thread.
    if (inHandleLog || logString.empty() || !client_ || !client_->IsConfigured()) return;
    // Error lines are dropped while the internet is out of reach, not queued like other hits.
    if (!ZorvReachability::HasInstance() || !ZorvReachability::IsReachable()) return;
    if (logString.starts_with("[EGL]") || logString.starts_with("EGL") ||
        logString.find("refused: the component is not active and enabled") != std::string::npos) {
        return;
    }
    // From here to the reset, an error logged by the redaction or by Send comes back through the
    // listener and is turned away above, which stops an endless loop.
    inHandleLog = true;
    const std::string stack = Cut(std::string(engine::Utf8::Trim(stackTrace)), engine::Log::MAX_LINE_BYTES);
    MeasurementHit hit(HitType::Exception);
    // Cut before the redaction only as far as a log line goes, so that a secret is never split into pieces that
    // no longer look like one; cut to the hit's limit after.
    const std::string line = Cut(logString, engine::Log::MAX_LINE_BYTES);
    hit.Set("exd", Cut(AnalyticsRedactor::Redact(line), MAX_DESCRIPTION));
    // The active scene stands in for the screen name here, as the custom dimensions are not added
    // to exception hits.
    hit.Set("cd", engine::SceneManager::ActiveSceneName());
    if (!stack.empty()) hit.Set("dt", Cut(AnalyticsRedactor::Redact(stack), MAX_STACK));
    // "1" marks an exception, "0" a plain error line.
    hit.Set("exf", type == engine::LogLevel::Exception ? "1" : "0");
    Send(std::move(hit));
    inHandleLog = false;
}

// True means the hit was taken, whether posted or held; false means there is no configured client
// and the hit is gone.
bool ZorvGoogleAnalytics::Send(MeasurementHit hit) {
    if (!client_ || !client_->IsConfigured()) return false;
    if (BlockAll || IsOffline()) {
        if (blockedQueue.size() >= MAX_HELD_HITS) {
            // Dropping the oldest before the append keeps the queue at MAX_HELD_HITS at most.
            blockedQueue.pop_front();
            if (!overflowWarned_) {
                overflowWarned_ = true;
                ZorvLog::Warn("ZorvGoogleAnalytics: more than " + std::to_string(MAX_HELD_HITS) +
                              " hits held back; the oldest are dropped");
            }
        }
        // Post turns this stamp into the "qt" age, so the collector can place the hit at the time
        // it happened.
        hit.heldSinceMs = engine::Clock::UtcNowMs();
        // Raised when the hit is held and not again in FlushHeld, so listeners hear of it once. It
        // has to come before the move below, which empties the hit.
        OnHitSent.Invoke(hit);
        blockedQueue.push_back(std::move(hit));
        return true;
    }
    OnHitSent.Invoke(hit);
    client_->Post(hit);
    // A direct post shows that the way is open, so older hits follow at once. They go out after
    // the newer one, with their age telling the true order.
    FlushHeld();
    return true;
}

void ZorvGoogleAnalytics::FlushHeld() {
    if (BlockAll || IsOffline() || !client_) return;
    // A new spell of holding may warn again.
    overflowWarned_ = false;
    while (!blockedQueue.empty()) {
        // Taken off the queue before it is posted, so a nested flush could not post the same hit
        // twice.
        MeasurementHit held = std::move(blockedQueue.front());
        blockedQueue.pop_front();
        client_->Post(held);
    }
}

}  // namespace Zorv
