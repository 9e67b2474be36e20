#pragma once
// The game's own record of store orders: which order brought which product and whether it was granted. Records
// are never removed. Stored as one compact JSON text:
//   {"Transactions":[{"TransactionId":"...","ProductId":"...","TransactionStatus":3,"PurchaseStatus":1}]}
// An order is looked up among every record, and a granted (AWARDED) order stays granted when the store delivers it
// again, so no delivery can grant it twice.
#include <string>
#include <vector>

#include "ZorvLib/Lib/Currency/BillingTransaction.h"

namespace Zorv {

class TransactionHistory {
public:
    /// Longest stored text read, in bytes.
    static constexpr size_t MAX_STORED_BYTES = 1024 * 1024;

    std::vector<BillingTransaction> Transactions;

    /// Records an order as bought: a new record, or the order's record when it has one (a granted one stays
    /// granted).
    void UpdatePurchasedTransactions(const std::string& transactionId, const std::string& productId);
    /// The first record of the order becomes AWARDED.
    void UpdateAwardedTransactions(const std::string& transactionId);
    /// The first record of the order, or null.
    BillingTransaction* GetProductFromTransactionId(const std::string& transactionId);
    std::vector<BillingTransaction>& Purchased() { return Transactions; }
    std::vector<BillingTransaction> Awarded() const;
    bool AwardedTransactionContains(const std::string& transactionId) const;
    bool PurchasedTransactionContains(const std::string& transactionId) const;
    /// The first record of the order gets TransactionStatus 1.
    void UpdateReportedTransactions(const std::string& transactionId);
    std::vector<BillingTransaction> Reported() const;

    /// The compact stored form.
    std::string ToJson() const;
    /// The stored form read back; false (and an empty history) when it cannot be read. A record without an order id
    /// is left out; other missing members take their first values.
    static bool FromJson(const std::string& text, TransactionHistory& out);
};

}  // namespace Zorv
