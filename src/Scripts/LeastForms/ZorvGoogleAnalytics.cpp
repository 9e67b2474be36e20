/*
 * Builds analytics hits and hands them to listeners instead of sending them. Each Send method
 * raises its event first, then adds to unsentHits when an instance exists, writes a debug line and
 * returns false.
 */
#include "Scripts/LeastForms/ZorvGoogleAnalytics.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {

void ZorvGoogleAnalytics::Init() {
    LeastFormNotice::Write(TypeLabel(), "hits are counted and never sent; no advertising id, no exception hits");
}

void ZorvGoogleAnalytics::Initialize() {
    LocalAnalytics* analytics = LocalAnalytics::Instance();
    // The hold is set only when the analytics object exists and reports a fresh user; with no
    // object the flag is false.
    holdHits = analytics != nullptr && analytics->IsNewFreshUser(NEW_USER_HOLD_SECONDS);
    userId.clear();
    // The running app's version is the analytics subsystem's to know; until then the stored one is only read, so
    // that the first real comparison still sees the old value.
    lastVersion = engine::PlayerPrefs::GetString(AppVersionKey, "0");
}

ZorvGoogleAnalytics::EventHit ZorvGoogleAnalytics::MakeEventHit(const std::string& category, const std::string& action,
                                                                const std::string& label, int value,
                                                                const std::string& docTitle,
                                                                const std::string& docPath,
                                                                const std::string& screenName) {
    EventHit hit;
    hit.category = category;
    hit.action = action;
    // An empty text leaves its field at the default, so the hit carries only what the caller gave.
    if (!screenName.empty()) hit.screenName = screenName;
    if (!label.empty()) hit.label = label.substr(0, MAX_LABEL);
    // -1 is the mark for no value, so a value of 0 is still recorded.
    if (value != -1) hit.value = value;
    if (!docTitle.empty()) hit.docTitle = docTitle.substr(0, MAX_TITLE);
    // The slash is added before the cut, so it counts towards MAX_PATH: "shop" becomes "/shop",
    // and "/shop" stays as it is.
    if (!docPath.empty()) hit.docPath = (docPath.front() == '/' ? docPath : "/" + docPath).substr(0, MAX_PATH);
    return hit;
}

bool ZorvGoogleAnalytics::SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                                       int value, const std::string& docTitle, const std::string& docPath,
                                       const std::string& screenName) {
    // Raised even when no instance exists, so listeners see hits that the counter misses.
    OnEventHit.Invoke(MakeEventHit(category, action, label, value, docTitle, docPath, screenName));
    // Counted only on an instance that exists: a hit must not bring the client up.
    if (HasInstance()) ++Instance()->unsentHits;
    ZorvLog::Dbg("ZorvGoogleAnalytics: event hit not sent (" + category + ", " + action + ", " + label + ", " +
                 std::to_string(value) + ")");
    return false;
}

bool ZorvGoogleAnalytics::SendTransactionHit(const TransactionHit& hit) {
    OnTransactionHit.Invoke(hit);
    if (HasInstance()) ++Instance()->unsentHits;
    ZorvLog::Dbg("ZorvGoogleAnalytics: transaction hit not sent (" + hit.transactionId + ")");
    return false;
}

bool ZorvGoogleAnalytics::SendItemHit(const ItemHit& hit) {
    OnItemHit.Invoke(hit);
    // Shares its counter with event and transaction hits, so unsentHits is a total over the three
    // kinds.
    if (HasInstance()) ++Instance()->unsentHits;
    ZorvLog::Dbg("ZorvGoogleAnalytics: item hit not sent (" + hit.transactionId + ", " + hit.sku + ")");
    return false;
}

}  // namespace Zorv
