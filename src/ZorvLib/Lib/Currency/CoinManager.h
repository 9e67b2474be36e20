#pragma once
// The coin count's own on-demand singleton: made persistent on first use, one instance only, none once the app
// quits. It loads "SampleCoinManagerKey" (10 coins when missing) as it comes into being.
#include "ZorvLib/Lib/Currency/BaseCoinManager.h"
#include "engine/core/Ref.h"

namespace Zorv {

class CoinManager : public BaseCoinManager {
public:
    static constexpr const char* COINS_KEY = "SampleCoinManagerKey";
    static constexpr int STARTING_COINS = 10;

    /// Null, logged, once the app is quitting.
    static CoinManager* Instance();
    static bool HasInstance();
    void Initialize();
    virtual void AppIsQuiting() {}

    /// Back to a first run (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static inline engine::Ref<CoinManager> _instance;
    static inline bool applicationIsQuitting = false;
    void Quitting();
};

}  // namespace Zorv
