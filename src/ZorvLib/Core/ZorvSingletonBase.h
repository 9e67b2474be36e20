#pragma once
// The life cycle that ZorvSingleton<T> and ZorvSingletonUpdater<T> share; `Base` is the engine component they sit
// on (engine::Component, or ZorvUpdater for the throttled tick). Use those two, not this.
//
// - Instance() answers the registered live T; otherwise it looks for an active T in the loaded scenes, and when
//   there is none creates one on a persistent object named "<type> [Zorv.Singleton]" (its Init has run when
//   Instance returns). After the quit notice it still answers a live instance but never creates one.
// - HasInstance() never looks and never creates; after the quit notice it answers false.
// - A second T (a duplicate placed in a scene) destroys its object, and still runs its own Init first.
// - Hooks, when the engine tells: Init at creation, Save when the app goes to the background, RefreshPause when it
//   returns (both only after Init ran), AppIsQuiting once per class at quit and then Save.
// Subclasses that override Awake, OnApplicationPause or OnApplicationQuit call the base's first.
// The registered instance is held as an engine::Ref: once its object is destroyed it counts as none.
#include <mutex>
#include <string>

#include "ZorvLib/Core/TypeName.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvObjectPath.h"
#include "ZorvLib/Core/ZorvSingletonRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Zorv {

template <class T, class Base>
class ZorvSingletonBase : public Base {
public:
    /// Set right after Init ran for a component of T; stays set for the rest of the run.
    static inline bool IsInited = false;

    /// The registered T, found or created on demand (see the header comment); null after the quit notice once the
    /// registered object is gone, with an error line.
    static T* Instance() {
        FileReset();
        if (T* live = _instance.get()) return live;
        if (applicationIsQuitting) {
            ZorvLog::Error(TypeLabel() +
                           " [Zorv.Singleton] is already destroyed. Returning null. Please check HasInstance first "
                           "before accessing instance in destructor.");
            return nullptr;
        }
        std::lock_guard lock(Lock());
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
            if (!_instance && !applicationIsQuitting) {
                // Adding the component runs its creation step (registration, Init) right here.
                engine::GameObject* go = engine::GameObject::Create(TypeLabel() + " [Zorv.Singleton]");
                _instance = go->template AddComponent<T>();
                ZorvLog::Dbg(TypeLabel() + " [Zorv.Singleton] instance created.");
                engine::Object::DontDestroyOnLoad(go);
            }
        }
        return _instance.get();
    }

    /// Whether a live instance is registered; never looks or creates. False after the quit notice.
    static bool HasInstance() {
        if (applicationIsQuitting) {
            ZorvLog::Dbg(TypeLabel() + " [Zorv.Singleton] is already destroyed. Returning false in hasinstance.");
            return false;
        }
        return static_cast<bool>(_instance);
    }

    /// Whether this component is the registered instance of T.
    bool IsMe() const { return _instance.get() == static_cast<const T*>(this); }

    /// T's full name in log lines and object names ("Zorv.ZorvUpdateManager", "LoginManager").
    static const std::string& TypeLabel() {
        static const std::string label = TypeName::Full<T>();
        return label;
    }

    /// Runs at creation, also for a duplicate that is about to go.
    virtual void Init() {}
    /// Runs once per class at quit, before the final Save.
    virtual void AppIsQuiting() {}
    /// Runs when the app goes to the background and at quit.
    virtual void Save() {}
    /// Runs when the app returns from the background.
    virtual void RefreshPause() {}

protected:
    /// Set by the quit notice; stays set for the rest of the run.
    static inline bool applicationIsQuitting = false;

    void Awake() override {
        FileReset();
        T* self = static_cast<T*>(this);
        T* current = _instance.get();
        if (current != nullptr && current != self) {
            ZorvLog::Dbg(TypeLabel() + " [Zorv.Singleton] Destroying double instance: " + this->gameObject()->name());
            engine::Object::Destroy(this->gameObject());
        } else {
            _instance = self;
            if (this->transform()->parent() != nullptr) {
                ZorvLog::Warn(" I am singleton with parent: " + ZorvObjectPath::GetPath(this->transform(), true));
            }
        }
        Init();
        IsInited = true;
    }

    void OnApplicationPause(bool paused) override {
        if (!IsInited) {
            ZorvLog::Error(TypeLabel() + (paused ? " [Zorv.Singleton] is not Initialized, so no Save() called from "
                                                   "OnApplicationPause"
                                                 : " [Zorv.Singleton] is not Initialized, so no RefreshPause() from "
                                                   "OnApplicationPause"));
            return;
        }
        if (paused) {
            Save();
        } else {
            RefreshPause();
        }
    }

    void OnApplicationQuit() override {
        ZorvLog::Dbg(TypeLabel() + " [Zorv.Singleton] instance is OnApplicationQuit.");
        if (applicationIsQuitting) return;
        AppIsQuiting();
        applicationIsQuitting = true;
        if (IsInited) Save();
    }

private:
    static inline engine::Ref<T> _instance;

    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static void ResetState() {
        _instance.reset();
        IsInited = false;
        applicationIsQuitting = false;
    }

    static void FileReset() {
        static const bool filed = (ZorvSingletonRegistry::Add(&ResetState), true);
        (void)filed;
    }
};

}  // namespace Zorv
