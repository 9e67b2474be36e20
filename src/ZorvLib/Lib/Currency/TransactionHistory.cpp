/*
 * Keeps the orders in one vector and answers each question by a linear scan over it. An order
 * enters as PURCHASED through UpdatePurchasedTransactions and becomes AWARDED through
 * UpdateAwardedTransactions; the reported mark is kept in a separate status. ToJson and FromJson
 * name the same four members, so a change to one has to be made in the other.
 */
#include "ZorvLib/Lib/Currency/TransactionHistory.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv {

// Returns a pointer into the vector, which is valid only until Transactions grows or is cleared.
// The methods here use it at once and do not keep it.
BillingTransaction* TransactionHistory::GetProductFromTransactionId(const std::string& transactionId) {
    for (BillingTransaction& t : Transactions) {
        if (t.TransactionId == transactionId) return &t;
    }
    return nullptr;
}

void TransactionHistory::UpdatePurchasedTransactions(const std::string& transactionId, const std::string& productId) {
    if (BillingTransaction* known = GetProductFromTransactionId(transactionId)) {
        // A repeated delivery must not put a granted order back to PURCHASED, or
        // AwardedTransactionContains would no longer find it. The product id of a known record is
        // left as it was.
        if (known->PurchaseStatus != PurchaseStatus::AWARDED) known->SetPurchaseStatus(PurchaseStatus::PURCHASED);
        return;
    }
    Transactions.emplace_back(transactionId, productId, BillingTransaction::STATUS_NEW, PurchaseStatus::PURCHASED);
}

// An unknown order is ignored without a log, so UpdatePurchasedTransactions has to record the
// order first.
void TransactionHistory::UpdateAwardedTransactions(const std::string& transactionId) {
    if (BillingTransaction* t = GetProductFromTransactionId(transactionId)) t->SetPurchaseStatus(PurchaseStatus::AWARDED);
}

// The result holds copies, so changing them does not change the history.
std::vector<BillingTransaction> TransactionHistory::Awarded() const {
    std::vector<BillingTransaction> out;
    std::copy_if(Transactions.begin(), Transactions.end(), std::back_inserter(out),
                 [](const BillingTransaction& t) { return t.PurchaseStatus == PurchaseStatus::AWARDED; });
    return out;
}

bool TransactionHistory::AwardedTransactionContains(const std::string& transactionId) const {
    return std::any_of(Transactions.begin(), Transactions.end(), [&](const BillingTransaction& t) {
        return t.PurchaseStatus == PurchaseStatus::AWARDED && t.TransactionId == transactionId;
    });
}

// Matches a record in any status, so a granted order counts as purchased too;
// AwardedTransactionContains is the one that tells whether it was granted.
bool TransactionHistory::PurchasedTransactionContains(const std::string& transactionId) const {
    return std::any_of(Transactions.begin(), Transactions.end(),
                       [&](const BillingTransaction& t) { return t.TransactionId == transactionId; });
}

void TransactionHistory::UpdateReportedTransactions(const std::string& transactionId) {
    if (BillingTransaction* t = GetProductFromTransactionId(transactionId)) {
        t->SetTransactionStatus(BillingTransaction::STATUS_REPORTED);
    }
}

std::vector<BillingTransaction> TransactionHistory::Reported() const {
    std::vector<BillingTransaction> out;
    std::copy_if(Transactions.begin(), Transactions.end(), std::back_inserter(out),
                 [](const BillingTransaction& t) { return t.TransactionStatus == BillingTransaction::STATUS_REPORTED; });
    return out;
}

std::string TransactionHistory::ToJson() const {
    // The ordered variant writes members in the order given here, where plain nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const BillingTransaction& t : Transactions) {
        rows.push_back({{"TransactionId", t.TransactionId},
                        {"ProductId", t.ProductId},
                        {"TransactionStatus", t.TransactionStatus},
                        {"PurchaseStatus", static_cast<int>(t.PurchaseStatus)}});
    }
    return nlohmann::ordered_json{{"Transactions", rows}}.dump();
}

bool TransactionHistory::FromJson(const std::string& text, TransactionHistory& out) {
    // Cleared before any check, so a failed read cannot leave earlier records behind.
    out.Transactions.clear();
    if (text.size() > MAX_STORED_BYTES) return false;
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so fails the test below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const auto rows = root.is_object() ? root.find("Transactions") : root.end();
    if (!root.is_object() || rows == root.end() || !rows->is_array()) return false;
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object()) continue;
        // Older records may lack members; each missing one takes its first value, so no order is forgotten.
        const auto id = row.find("TransactionId");
        if (id == row.end() || !id->is_string()) {
            ZorvLog::Warn("TransactionHistory: a record without an order id is left out");
            continue;
        }
        BillingTransaction t;
        t.TransactionId = id->get<std::string>();
        // A member of the wrong type is treated like a missing one: the field keeps the value of a
        // new BillingTransaction.
        if (const auto sku = row.find("ProductId"); sku != row.end() && sku->is_string()) t.ProductId = sku->get<std::string>();
        if (const auto s = row.find("TransactionStatus"); s != row.end() && s->is_number_integer()) {
            t.TransactionStatus = s->get<int>();
        }
        if (const auto p = row.find("PurchaseStatus"); p != row.end() && p->is_number_integer()) {
            const int value = p->get<int>();
            if (value < 0 || value > 2) {
                ZorvLog::Warn("TransactionHistory: an unknown purchase status " + std::to_string(value) +
                              " is read as PURCHASED");
            }
            // Only 0 to 2 are cast to the enum. A stored 7 is logged and becomes PURCHASED, so the
            // order is kept but does not count as granted.
            t.PurchaseStatus = value >= 0 && value <= 2 ? static_cast<PurchaseStatus>(value) : PurchaseStatus::PURCHASED;
        }
        out.Transactions.push_back(std::move(t));
    }
    return true;
}

}  // namespace Zorv
