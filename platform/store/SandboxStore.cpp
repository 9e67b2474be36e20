/*
 * Plays an in-app store on one machine from a catalogue in the settings asset, a JSON ledger of
 * transactions and a queue of timed answers. Requests change the ledger and queue a Due; Poll
 * picks those whose frame has come and Deliver turns them into listener calls, so the listener is
 * never called inside a request. Initialize has to come first, because its queued Start loads the
 * ledger and opens the store for purchases. A transaction starts as deferred or unacknowledged and
 * becomes acknowledged once the listener answers Complete; rows still unacknowledged are delivered
 * again at the next start.
 */
#include "platform/store/SandboxStore.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"

namespace platform {

namespace {

constexpr int64_t DAY_MS = 24LL * 3600 * 1000;

// Matches against FlavourName, so the settings use the same spelling as that function. A flavour
// missing from this list counts as unknown.
std::optional<StoreFlavour> ParseFlavour(const std::string& name) {
    for (StoreFlavour f : {StoreFlavour::GooglePlay, StoreFlavour::AmazonAppstore, StoreFlavour::AppleAppStore,
                           StoreFlavour::Other}) {
        if (name == FlavourName(f)) return f;
    }
    return std::nullopt;
}

std::optional<StoreProductType> ParseType(const std::string& name) {
    if (name == "Consumable") return StoreProductType::Consumable;
    if (name == "NonConsumable") return StoreProductType::NonConsumable;
    if (name == "Subscription") return StoreProductType::Subscription;
    return std::nullopt;
}

// "0.99" → 990000; none for anything but digits with at most six decimals.
std::optional<int64_t> ParseMicros(const std::string& text) {
    int64_t whole = 0;
    int64_t fraction = 0;
    // Stays -1 until the point is seen, then counts the digits after it. A second point therefore
    // reaches the refusal, and "1.2.3" gives nothing.
    int decimals = -1;
    if (text.empty() || text.size() > 15) return std::nullopt;
    for (char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            if (decimals < 0) {
                whole = whole * 10 + (c - '0');
            } else if (++decimals <= 6) {
                fraction = fraction * 10 + (c - '0');
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    // Scales the fraction to six places: "0.99" has fraction 99 and two decimals, so four rounds
    // make 990000. "5" runs six rounds on zero and returns 5000000.
    for (int i = std::max(decimals, 0); i < 6; ++i) fraction *= 10;
    return whole * 1'000'000 + fraction;
}

// A missing key and a value that is not a string both come back empty, so callers need only one
// test for them.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Only the key and the catalogue are read here; the ledger waits for the queued Start.
SandboxStore::SandboxStore(std::filesystem::path ledgerDir)
    : ledgerDir_(std::move(ledgerDir)), signer_(ReceiptVerifier::FromSettings()) {
    LoadSettings();
}

void SandboxStore::LoadSettings() {
    const auto settings = engine::Resources::LoadSettings(SETTINGS_ASSET);
    if (!settings || !settings->is_object()) {
        engine::Log::Warning(std::string("SandboxStore: no settings asset ") + SETTINGS_ASSET + "; it sells nothing");
        return;
    }
    if (auto flavour = ParseFlavour(Text(*settings, "flavour"))) {
        flavour_ = *flavour;
    } else if (settings->contains("flavour")) {
        // Logged only when the key is present; settings without a flavour keep the member's
        // initial value silently.
        engine::Log::Warning("SandboxStore: unknown flavour in the settings; Google Play it is");
    }
    const auto products = settings->find("products");
    if (products == settings->end() || !products->is_array()) return;
    for (const nlohmann::json& row : *products) {
        if (!row.is_object()) continue;
        ProductEntry entry;
        entry.product.definition.id = Text(row, "sku");
        const auto type = ParseType(Text(row, "type"));
        const auto micros = ParseMicros(Text(row, "price"));
        // The tests on type and micros ask whether a value was parsed, not whether it is zero, so
        // a product priced "0" is kept.
        if (entry.product.definition.id.empty() || !type || !micros) {
            engine::Log::Warning("SandboxStore: a product row without a SKU, a known type or a decimal price is left out");
            continue;
        }
        entry.product.definition.type = *type;
        entry.product.storeSpecificId = entry.product.definition.id;
        entry.product.localizedPriceMicros = *micros;
        entry.product.localizedPriceString = Text(row, "priceText");
        entry.product.isoCurrencyCode = Text(row, "currency");
        const auto period = row.find("periodDays");
        entry.periodDays = period != row.end() && period->is_number_integer() ? period->get<int>() : 0;
        // A period that is missing, not an integer or not positive becomes a week. With a period
        // of 0 the term would end at the moment of purchase.
        if (*type == StoreProductType::Subscription && entry.periodDays <= 0) entry.periodDays = 7;
        catalogue_.push_back(std::move(entry));
    }
}

// An empty result means there is no place for a ledger; LoadLedger and SaveLedger then do nothing
// and the transactions live in memory only.
std::filesystem::path SandboxStore::LedgerPath() const {
    std::filesystem::path dir = ledgerDir_;
    if (dir.empty()) {
        const std::string database = engine::PlayerPrefs::DatabasePath();
        if (database.empty()) return {};
        dir = std::filesystem::path(database).parent_path();
    }
    return dir / LEDGER_FILE;
}

void SandboxStore::LoadLedger() {
    if (ledgerLoaded_) return;
    // Set before anything can fail, so the file is read once per store. A second start must not
    // read it again, because parsing clears the rows held in memory.
    ledgerLoaded_ = true;
    const std::filesystem::path path = LedgerPath();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    const auto size = std::filesystem::file_size(path, error);
    std::string text;
    // A file that is too long or cannot be measured leaves the text empty. That does not parse, so
    // it is moved aside like a damaged one.
    if (!error && size <= MAX_LEDGER_BYTES) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    if (!ParseLedger(text, nextOrder_, ledger_)) {
        // Moved aside, not overwritten: the record of what was bought stays for a person to look at.
        std::filesystem::rename(path, path.string() + ".corrupt", error);
        engine::Log::Error("SandboxStore: the ledger is unreadable; it was moved aside and the store starts empty");
    }
}

// False means the text as a whole is unusable; out is then empty and nextOrder untouched. A single
// bad row is only dropped, and the rest still load.
bool SandboxStore::ParseLedger(const std::string& text, int64_t& nextOrder, std::vector<SandboxTransaction>& out) {
    out.clear();
    if (text.size() > MAX_LEDGER_BYTES) return false;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const auto rows = root.is_object() ? root.find("transactions") : root.end();
    if (!root.is_object() || rows == root.end() || !rows->is_array()) return false;
    const auto next = root.find("nextOrder");
    // Without a usable nextOrder the caller's number stays; zero or a negative number is raised to
    // 1.
    if (next != root.end() && next->is_number_integer()) nextOrder = std::max<int64_t>(next->get<int64_t>(), 1);
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object()) continue;
        SandboxTransaction t;
        t.orderId = Text(row, "orderId");
        t.sku = Text(row, "sku");
        t.state = Text(row, "state");
        if (t.orderId.empty() || t.sku.empty() ||
            (t.state != "deferred" && t.state != "unacknowledged" && t.state != "acknowledged")) {
            engine::Log::Warning("SandboxStore: a ledger row without an order, a SKU or a known state is left out");
            continue;
        }
        // Missing or non-integer numbers read as 0, and an expiryMs of 0 marks a row that is no
        // subscription term.
        const auto number = [&row](const char* key) {
            const auto it = row.find(key);
            return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : int64_t{0};
        };
        t.purchaseTimeMs = number("purchaseTimeMs");
        t.expiryMs = number("expiryMs");
        const auto cancelled = row.find("cancelled");
        t.cancelled = cancelled != row.end() && cancelled->is_boolean() && cancelled->get<bool>();
        t.originalOrderId = Text(row, "originalOrderId");
        out.push_back(std::move(t));
    }
    return true;
}

void SandboxStore::SaveLedger() {
    const std::filesystem::path path = LedgerPath();
    if (path.empty()) return;
    nlohmann::json rows = nlohmann::json::array();
    for (const SandboxTransaction& t : ledger_) {
        rows.push_back({{"orderId", t.orderId},
                        {"sku", t.sku},
                        {"state", t.state},
                        {"purchaseTimeMs", t.purchaseTimeMs},
                        {"expiryMs", t.expiryMs},
                        {"cancelled", t.cancelled}});
        // Written for renewals only. An absent field loads as empty, which CurrentTerm takes to
        // mean that the order is its own original.
        if (!t.originalOrderId.empty()) rows.back()["originalOrderId"] = t.originalOrderId;
    }
    const std::string text = nlohmann::json{{"nextOrder", nextOrder_}, {"transactions", rows}}.dump(1);
    // Written beside and renamed over, so a kill leaves the old ledger or the new one, never half of one.
    const std::string temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out so that a failed write shows in the stream's state before the
        // rename. The enclosing block also closes the file first.
        out.flush();
        if (!out) {
            engine::Log::Error("SandboxStore: cannot write the ledger");
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) engine::Log::Error("SandboxStore: cannot replace the ledger: " + error.message());
}

int64_t SandboxStore::Now() const { return engine::Clock::UtcNowMs(); }

const SandboxStore::ProductEntry* SandboxStore::Entry(const std::string& sku) const {
    for (const ProductEntry& e : catalogue_) {
        if (e.product.definition.id == sku) return &e;
    }
    return nullptr;
}

// A product needs both a definition from the game and a catalogue row, so before Initialize there
// is none. The result is a copy: Deliver fills in its transaction id and receipt without touching
// the catalogue.
std::optional<StoreProduct> SandboxStore::ProductFor(const std::string& sku) const {
    const bool defined = std::any_of(defined_.begin(), defined_.end(),
                                     [&](const StoreProductDefinition& d) { return d.id == sku; });
    const ProductEntry* entry = Entry(sku);
    if (!defined || entry == nullptr) return std::nullopt;
    return entry->product;
}

// The pointer leads into ledger_ and is good only until a row is added. Code that calls the
// listener must look the order up again afterwards.
SandboxTransaction* SandboxStore::FindMutable(const std::string& orderId) {
    for (SandboxTransaction& t : ledger_) {
        if (t.orderId == orderId) return &t;
    }
    return nullptr;
}

const SandboxTransaction* SandboxStore::Find(const std::string& orderId) const {
    return const_cast<SandboxStore*>(this)->FindMutable(orderId);
}

SandboxTransaction& SandboxStore::NewTransaction(const std::string& sku, const std::string& state,
                                                 const std::string& originalOrderId) {
    char id[32];
    // Order 42 becomes "SBX-000042" and leaves nextOrder_ at 43. SaveLedger below stores the
    // raised number with the row, so a later run does not reuse it.
    std::snprintf(id, sizeof id, "SBX-%06lld", static_cast<long long>(nextOrder_++));
    SandboxTransaction t;
    t.orderId = id;
    t.sku = sku;
    t.state = state;
    t.purchaseTimeMs = Now();
    t.originalOrderId = originalOrderId;
    if (const ProductEntry* entry = Entry(sku); entry && entry->product.definition.type == StoreProductType::Subscription) {
        // The term runs from now, for renewals too. If a weekly term ran out three weeks ago, the
        // next start adds one term of 604800000 ms ending seven days from now, not three terms.
        t.expiryMs = t.purchaseTimeMs + entry->periodDays * DAY_MS;
    }
    ledger_.push_back(std::move(t));
    SaveLedger();
    // The reference holds until the next row is added; the purchase paths copy the order id out at
    // once.
    return ledger_.back();
}

void SandboxStore::Queue(Due due, int frames) {
    // At least one frame ahead: with frame_ at 10, frames of 0 or 1 give 11, which the next Poll
    // reaches, and 3 gives 13, the third Poll. An answer queued during a Poll therefore never runs
    // in that same Poll.
    due.frame = frame_ + static_cast<uint64_t>(std::max(frames, 1));
    due_.push_back(std::move(due));
}

void SandboxStore::Initialize(StoreListener* listener, const std::vector<StoreProductDefinition>& products) {
    listener_ = listener;
    defined_ = products;
    trace_.push_back("start");
    Due start;
    start.what = Due::What::Start;
    Queue(std::move(start), 1);
}

bool SandboxStore::SetPrice(const std::string& sku, int64_t micros, const std::string& priceText,
                            const std::string& currency) {
    for (ProductEntry& entry : catalogue_) {
        if (entry.product.definition.id != sku) continue;
        // Products copied from the catalogue later show the new price; those already handed out do
        // not change.
        entry.product.localizedPriceMicros = micros;
        entry.product.localizedPriceString = priceText;
        entry.product.isoCurrencyCode = currency;
        return true;
    }
    return false;
}

std::vector<StoreProduct> SandboxStore::Products() const {
    std::vector<StoreProduct> out;
    if (!started_) return out;
    // Follows the order of the game's definitions and skips any that have no catalogue row.
    for (const StoreProductDefinition& d : defined_) {
        if (auto product = ProductFor(d.id)) out.push_back(*product);
    }
    return out;
}

void SandboxStore::InitiatePurchase(const std::string& sku) {
    trace_.push_back("purchase " + sku);
    Due due;
    due.sku = sku;
    if (!started_) {
        due.what = Due::What::Fail;
        due.reason = PurchaseFailureReason::PurchasingUnavailable;
        Queue(std::move(due), 1);
        return;
    }
    if (sheetOpen_) {
        // Real stores refuse a second sheet; the open one goes on.
        due.what = Due::What::Fail;
        due.reason = PurchaseFailureReason::ExistingPurchasePending;
        // Deliver closes the sheet on a failure unless this is set; without it the refusal would
        // end the purchase that is still open.
        due.keepsSheet = true;
        Queue(std::move(due), 1);
        return;
    }
    if (!ProductFor(sku)) {
        due.what = Due::What::Fail;
        due.reason = PurchaseFailureReason::ProductUnavailable;
        Queue(std::move(due), 1);
        return;
    }
    SandboxOutcome outcome;
    // A purchase uses up one scripted outcome only when it gets this far, so the refusals above
    // leave the script as it was. With none left, a default SandboxOutcome decides.
    if (auto it = scripts_.find(sku); it != scripts_.end() && !it->second.empty()) {
        outcome = it->second.front();
        it->second.pop_front();
    }
    sheetOpen_ = true;
    switch (outcome.kind) {
        case SandboxOutcome::Kind::Cancel:
        case SandboxOutcome::Kind::Fail:
            due.what = Due::What::Fail;
            due.reason = outcome.kind == SandboxOutcome::Kind::Cancel ? PurchaseFailureReason::UserCancelled
                                                                      : outcome.reason;
            Queue(std::move(due), outcome.frames);
            return;
        case SandboxOutcome::Kind::Defer: {
            due.what = Due::What::Defer;
            due.orderId = NewTransaction(sku, "deferred").orderId;
            Queue(std::move(due), outcome.frames);
            return;
        }
        case SandboxOutcome::Kind::Complete: {
            due.what = Due::What::Deliver;
            // The row is saved before the answer is due. If the process ends before the listener
            // has answered, the next start finds the row unacknowledged and delivers it.
            due.orderId = NewTransaction(sku, "unacknowledged").orderId;
            due.withoutOrderId = outcome.withoutOrderId;
            due.forgedReceipt = outcome.forgedReceipt;
            // Repeated deliveries come on successive frames: frames 2 with deliveries 3 queues the
            // same order for the second, third and fourth Poll from now. Less than one delivery
            // counts as one.
            for (int i = 0; i < std::max(outcome.deliveries, 1); ++i) Queue(due, outcome.frames + i);
            return;
        }
    }
}

bool SandboxStore::IsPurchasedProductDeferred(const StoreProduct& product) const {
    const SandboxTransaction* t = Find(product.transactionId);
    return t != nullptr && t->state == "deferred";
}

bool SandboxStore::Approve(const std::string& orderId) {
    SandboxTransaction* t = FindMutable(orderId);
    // Only a deferred order can be approved, so a second call for the same order returns false and
    // queues nothing.
    if (t == nullptr || t->state != "deferred") return false;
    t->state = "unacknowledged";
    SaveLedger();
    Due due;
    due.what = Due::What::Deliver;
    due.orderId = orderId;
    due.sku = t->sku;
    Queue(std::move(due), 1);
    return true;
}

bool SandboxStore::Redeliver(const std::string& orderId) {
    // The state is not looked at, so an acknowledged order can be delivered again to see how the
    // game treats a duplicate.
    const SandboxTransaction* t = Find(orderId);
    if (t == nullptr) return false;
    Due due;
    due.what = Due::What::Deliver;
    due.orderId = orderId;
    due.sku = t->sku;
    Queue(std::move(due), 1);
    return true;
}

bool SandboxStore::CancelSubscription(const std::string& sku) {
    bool found = false;
    for (SandboxTransaction& t : ledger_) {
        // The expiry stays, so the term already paid for runs to its end; the flag only keeps the
        // next start from renewing it.
        if (t.sku == sku && t.expiryMs > 0) found = t.cancelled = true;
    }
    if (found) SaveLedger();
    return found;
}

bool SandboxStore::RevokeSubscription(const std::string& sku) {
    SandboxTransaction* latest = nullptr;
    for (SandboxTransaction& t : ledger_) {
        if (t.sku == sku && t.expiryMs > 0 && (latest == nullptr || t.expiryMs >= latest->expiryMs)) latest = &t;
    }
    if (latest == nullptr) return false;
    // Ends a running term now, while min leaves a term that is already over at its earlier end.
    latest->expiryMs = std::min(latest->expiryMs, Now());
    // All terms of the SKU are flagged, since the next start would otherwise renew one that has
    // run out.
    for (SandboxTransaction& t : ledger_) {
        if (t.sku == sku && t.expiryMs > 0) t.cancelled = true;
    }
    SaveLedger();
    return true;
}

std::optional<SubscriptionTerm> SandboxStore::CurrentTerm(const std::string& sku) const {
    const SandboxTransaction* latest = nullptr;
    for (const SandboxTransaction& t : ledger_) {
        // A deferred row already has an expiry, but its payment is not settled, so it gives no
        // term.
        if (t.sku != sku || t.expiryMs <= 0 || t.state == "deferred") continue;
        // On equal expiries the later row wins, which is the one added last.
        if (latest == nullptr || t.expiryMs >= latest->expiryMs) latest = &t;
    }
    if (latest == nullptr) return std::nullopt;
    SubscriptionTerm term;
    term.orderId = latest->orderId;
    // Renewals carry the first order of their chain: if SBX-000001 is renewed as SBX-000002 and
    // that as SBX-000003, the last still names SBX-000001.
    term.originalOrderId = latest->originalOrderId.empty() ? latest->orderId : latest->originalOrderId;
    term.expiryMs = latest->expiryMs;
    term.autoRenewing = !latest->cancelled;
    return term;
}

void SandboxStore::RestoreTransactions(RestoreCallback onDone) {
    trace_.push_back("restore");
    // Amazon's and other stores' restores never answer, as on the devices.
    if (flavour_ != StoreFlavour::GooglePlay && flavour_ != StoreFlavour::AppleAppStore) return;
    if (!started_) {
        Due due;
        due.what = Due::What::Restore;
        // Deliver reports success to each Restore callback, so this wrapper drops that answer and
        // passes on a failure.
        due.onRestore = [onDone](bool, const std::string&) {
            if (onDone) onDone(false, "store not started");
        };
        Queue(std::move(due), 1);
        return;
    }
    const int64_t now = Now();
    for (const SandboxTransaction& t : ledger_) {
        const ProductEntry* entry = Entry(t.sku);
        // Unacknowledged rows are left to the redelivery at start, and deferred ones have not been
        // paid.
        if (entry == nullptr || t.state != "acknowledged") continue;
        // What the game defined the product as decides whether it is owned, as on the stores' consoles.
        StoreProductType type = entry->product.definition.type;
        for (const StoreProductDefinition& d : defined_) {
            if (d.id == t.sku) type = d.type;
        }
        const bool owned = type == StoreProductType::NonConsumable ||
                           (type == StoreProductType::Subscription && t.expiryMs > now);
        if (!owned) continue;
        Due due;
        due.what = Due::What::Deliver;
        due.orderId = t.orderId;
        due.sku = t.sku;
        Queue(std::move(due), 1);
    }
    Due done;
    done.what = Due::What::Restore;
    done.onRestore = std::move(onDone);
    // The owned products are queued one frame ahead and this two, so the callback runs after they
    // have been delivered.
    Queue(std::move(done), 2);
}

void SandboxStore::NotifyUnableToFulfillUnavailableProduct(const std::string& transactionId) {
    trace_.push_back("unfulfillable " + transactionId);
}

void SandboxStore::Poll() {
    ++frame_;
    std::vector<Due> now;
    // Moves the answers that are due to the back and keeps the order within both groups. At frame_
    // 5, entries for frames 5, 7 and 5 leave the 7 waiting and deliver the two 5s as they were
    // queued.
    auto split = std::stable_partition(due_.begin(), due_.end(), [&](const Due& d) { return d.frame > frame_; });
    now.assign(std::make_move_iterator(split), std::make_move_iterator(due_.end()));
    // Taken out before delivery, because Deliver and the listener may queue more into due_.
    due_.erase(split, due_.end());
    for (const Due& due : now) Deliver(due);
}

void SandboxStore::Deliver(const Due& due) {
    switch (due.what) {
        case Due::What::Start: {
            LoadLedger();
            if (failStarts_ > 0) {
                --failStarts_;
                trace_.push_back(std::string("start failed ") + ReasonName(failReason_));
                if (listener_) listener_->OnInitializeFailed(failReason_, "sandbox: start scripted to fail");
                return;
            }
            // Set before OnInitialized, so the listener can list products and buy from inside that
            // call.
            started_ = true;
            trace_.push_back("started");
            // Terms that ran out renew unless cancelled, as a store bills the next week.
            const int64_t now = Now();
            // Gathered first and added after the loop, since NewTransaction grows ledger_ and
            // would invalidate the iteration.
            std::vector<std::pair<std::string, std::string>> renew;
            for (SandboxTransaction& t : ledger_) {
                if (t.expiryMs > 0 && t.expiryMs <= now && !t.cancelled && t.state == "acknowledged") {
                    t.cancelled = true;  // the old term is over; the renewal carries the flag from now on
                    renew.emplace_back(t.sku, t.originalOrderId.empty() ? t.orderId : t.originalOrderId);
                }
            }
            for (const auto& [sku, original] : renew) NewTransaction(sku, "unacknowledged", original);
            if (listener_) listener_->OnInitialized();
            // Covers the renewals just added as well as rows an earlier run left unanswered.
            for (const SandboxTransaction& t : ledger_) {
                if (t.state != "unacknowledged") continue;
                Due again;
                again.what = Due::What::Deliver;
                again.orderId = t.orderId;
                again.sku = t.sku;
                Queue(std::move(again), 1);
            }
            return;
        }
        case Due::What::Fail: {
            if (!due.keepsSheet) sheetOpen_ = false;
            trace_.push_back("failed " + due.sku + " " + ReasonName(due.reason));
            StoreProduct product;
            if (auto known = Entry(due.sku)) product = known->product;
            // A SKU outside the catalogue still reaches the listener by its id, with the other
            // fields at their defaults.
            product.definition.id = due.sku;
            if (listener_) listener_->OnPurchaseFailure(product, due.reason);
            return;
        }
        case Due::What::Defer: {
            sheetOpen_ = false;
            trace_.push_back("deferred " + due.orderId);
            auto product = ProductFor(due.sku);
            if (!product || !listener_) return;
            product->transactionId = due.orderId;
            product->receipt = signer_.Sign("Sandbox", due.orderId, due.sku, Now());
            // Google Play hands a pending payment to the purchase processing and marks it deferred; Apple says so.
            if (flavour_ == StoreFlavour::GooglePlay) {
                // The answer is only traced. Even Complete leaves the row deferred until Approve
                // moves it on.
                const PurchaseProcessingResult answer = listener_->ProcessPurchase(*product);
                trace_.push_back(std::string(answer == PurchaseProcessingResult::Complete ? "ack " : "pending ") +
                                 due.orderId);
            } else {
                listener_->OnDeferredPurchase(*product);
            }
            return;
        }
        case Due::What::Deliver: {
            sheetOpen_ = false;
            SandboxTransaction* t = FindMutable(due.orderId);
            auto product = ProductFor(due.sku);
            if (t == nullptr || !listener_) return;
            if (!product) {
                // A SKU the game no longer defines still reaches it, as a store delivers what it sold.
                product = StoreProduct{};
                product->definition.id = due.sku;
            }
            trace_.push_back("deliver " + due.orderId);
            // Only the transaction id is blanked; the receipt below still names the order.
            product->transactionId = due.withoutOrderId ? std::string() : due.orderId;
            product->receipt = signer_.Sign("Sandbox", due.orderId, due.sku, t->purchaseTimeMs);
            // Flips the lowest bit of the middle character, so a '4' there becomes '5' and the
            // length stays the same. An empty receipt, as Sign returns without a key, is left
            // alone.
            if (due.forgedReceipt && !product->receipt.empty()) product->receipt[product->receipt.size() / 2] ^= 1;
            const PurchaseProcessingResult answer = listener_->ProcessPurchase(*product);
            t = FindMutable(due.orderId);  // the listener may have changed the ledger through a new request
            if (answer == PurchaseProcessingResult::Pending || t == nullptr) {
                trace_.push_back("pending " + due.orderId);
                return;
            }
            trace_.push_back("ack " + due.orderId);
            // A lost acknowledgement leaves the row unacknowledged, so the next start delivers it
            // again. A deferred row that was redelivered keeps waiting for Approve, whatever the
            // listener answered.
            if (loseAcknowledgements_ || t->state == "deferred") return;
            t->state = "acknowledged";
            SaveLedger();
            return;
        }
        case Due::What::Restore:
            if (due.onRestore) due.onRestore(true, "");
            return;
    }
}

}  // namespace platform
