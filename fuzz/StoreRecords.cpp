// The store's records from outside: the sandbox store's ledger file, signed receipts, the product catalogue and the
// stored purchase history. The first byte picks the reader.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Scripts/Purchasing/ZorvBillingSettings.h"
#include "ZorvLib/Lib/Currency/TransactionHistory.h"
#include "platform/store/ReceiptVerifier.h"
#include "platform/store/SandboxStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    if (size < 1) return 0;
    const std::string text(fuzzsupport::Text(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0: {
            int64_t next = 1;
            std::vector<platform::SandboxTransaction> rows;
            platform::SandboxStore::ParseLedger(text, next, rows);
            break;
        }
        case 1: {
            const platform::ReceiptVerifier verifier("fuzz-key");
            verifier.Verify(text, "plinkory.gems.small", "SBX-000001");
            break;
        }
        case 2:
            ZorvBillingSettings::FromJson(text);
            break;
        default: {
            Zorv::TransactionHistory history;
            if (Zorv::TransactionHistory::FromJson(text, history)) history.ToJson();
            break;
        }
    }
    return 0;
}
