#pragma once
// Base of screens and managers that a scene's author places (shop, popup canvas, dialogs, toasts, the loading
// overlay, music): never created on demand. The first one registers itself and, when it is a root object, is kept
// across scene loads; a second one logs a warning and destroys its object. Instance() looks in the loaded scenes
// when nothing is registered and logs an error when it finds nothing. Hooks: Save when the app goes to the
// background, RefreshPause when it returns, AppIsQuiting once per class at quit and then Save.
// Subclasses that override Awake, OnApplicationPause or OnApplicationQuit call the base's first.
#include <mutex>
#include <string>

#include "ZorvLib/Core/TypeName.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSingletonRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Zorv {

template <class T>
class ZorvSingletonSafe : public engine::Component {
public:
    /// The registered T, else an active T found in the loaded scenes; null (with an error line) when there is none.
    static T* Instance() {
        FileReset();
        if (T* live = _instance.get()) return live;
        {
            std::lock_guard lock(Lock());
            _instance = engine::FindObjectOfType<T>();
        }
        if (!_instance && !applicationIsQuitting) {
            ZorvLog::Error("[Singleton] Please initialized the instance of " + TypeLabel() +
                           ". Place its object in the first scene; subclasses must call the base's Awake, OnDestroy "
                           "and OnApplicationQuit.");
        }
        return _instance.get();
    }

    /// Whether a live instance is registered; never looks.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    static const std::string& TypeLabel() {
        static const std::string label = TypeName::Full<T>();
        return label;
    }

    virtual void AppIsQuiting() {}
    virtual void Save() {}
    virtual void RefreshPause() {}

protected:
    ZorvSingletonSafe() = default;

    static inline bool applicationIsQuitting = false;

    void Awake() override {
        FileReset();
        T* self = static_cast<T*>(this);
        T* current = _instance.get();
        if (current != nullptr && current != self) {
            ZorvLog::Warn(TypeLabel() + " [Zorv.Singleton] Destroying double instance.");
            engine::Object::Destroy(gameObject());
            return;
        }
        _instance = self;
        if (transform()->parent() == nullptr) engine::Object::DontDestroyOnLoad(gameObject());
    }

    void OnApplicationPause(bool paused) override {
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
        Save();
    }

private:
    static inline engine::Ref<T> _instance;

    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static void ResetState() {
        _instance.reset();
        applicationIsQuitting = false;
    }

    static void FileReset() {
        static const bool filed = (ZorvSingletonRegistry::Add(&ResetState), true);
        (void)filed;
    }
};

}  // namespace Zorv
