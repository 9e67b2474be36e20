#pragma once
// One store order in the purchase history: its order id, its SKU, whether its revenue was reported and whether
// its product was granted.
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

enum class PurchaseStatus { NONE = 0, PURCHASED = 1, AWARDED = 2 };

class BillingTransaction {
public:
    /// TransactionStatus of a new record, and once its revenue was reported.
    static constexpr int STATUS_NEW = 3;
    static constexpr int STATUS_REPORTED = 1;

    std::string TransactionId;
    std::string ProductId;
    int TransactionStatus = STATUS_NEW;
    Zorv::PurchaseStatus PurchaseStatus = Zorv::PurchaseStatus::NONE;

    BillingTransaction() = default;
    BillingTransaction(std::string transactionId, std::string productId, int status, Zorv::PurchaseStatus purchaseStatus)
        : TransactionId(std::move(transactionId)),
          ProductId(std::move(productId)),
          TransactionStatus(status),
          PurchaseStatus(purchaseStatus) {}

    void SetTransactionStatus(int status) { TransactionStatus = status; }
    void SetPurchaseStatus(Zorv::PurchaseStatus status) { PurchaseStatus = status; }
};
// The support mail carries the records as they are; the stored history has its own form (TransactionHistory).
ZORV_RECORD(BillingTransaction, TransactionId, ProductId, TransactionStatus, PurchaseStatus)

}  // namespace Zorv
