/*
 * Finds or creates the one coin manager and stops handing it out after shutdown. Instance and
 * Awake both fill _instance; OnDestroy and OnApplicationQuit lead to Quitting, whose flag makes
 * Instance return null from then on.
 */
#include "ZorvLib/Lib/Currency/CoinManager.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

namespace Zorv {

CoinManager* CoinManager::Instance() {
    if (applicationIsQuitting) {
        ZorvLog::Error("Zorv::CoinManager [Zorv.Singleton] is already destroyed. Returning null. Please check "
                       "HasInstance first before accessing instance in destructor.");
        return nullptr;
    }
    if (!_instance) _instance = engine::FindObjectOfType<CoinManager>();
    if (!_instance) {
        engine::GameObject* go = engine::GameObject::Create("Zorv::CoinManager [Zorv.SingleTon]");
        engine::Object::DontDestroyOnLoad(go);
        _instance = go->AddComponent<CoinManager>();
    }
    return _instance.get();
}

// Asking creates the manager when there is none. Testing the flag first keeps Instance from
// logging its error during shutdown.
bool CoinManager::HasInstance() { return !applicationIsQuitting && Instance() != nullptr; }

void CoinManager::Awake() {
    if (_instance && _instance.get() != this) {
        ZorvLog::Info(gameObject()->name() + " : Destroying double instance.");
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    // Loaded from its own key at once: a count stored under the empty key would be nobody's.
    Initialize();
}

void CoinManager::Initialize() { BaseCoinManager::Initialize(STARTING_COINS, COINS_KEY); }

void CoinManager::OnDestroy() {
    // A duplicate destroyed by Awake is not the registered instance, so its end leaves the real
    // one available.
    if (_instance.get() == this) Quitting();
}

void CoinManager::OnApplicationQuit() { Quitting(); }

void CoinManager::Quitting() {
    // Quit and destruction can both arrive here; the flag lets AppIsQuiting run once, and still
    // with Instance usable.
    if (applicationIsQuitting) return;
    AppIsQuiting();
    applicationIsQuitting = true;
}

void CoinManager::ResetForTests() {
    _instance = nullptr;
    applicationIsQuitting = false;
}

}  // namespace Zorv
