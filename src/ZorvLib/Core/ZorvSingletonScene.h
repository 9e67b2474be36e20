#pragma once
// Base of per-scene controllers (gameplay controller, level map, gift screen, friends map): placed in a scene, one
// per scene, never created on demand and never kept across scene loads. A duplicate destroys its object without a
// word. Save runs when the app goes to the background, at quit and when the controller is destroyed; RefreshPause
// when the app returns. Once a controller of the class was destroyed (or the app quit), a lookup that finds
// nothing answers null without the error line.
// Subclasses that override Awake, OnDestroy or OnApplicationQuit call the base's.
#include <mutex>
#include <string>

#include "ZorvLib/Core/TypeName.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSingletonRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Zorv {

template <class T>
class ZorvSingletonScene : public engine::Component {
public:
    /// The registered T, else an active T found in the loaded scenes; null when there is none (with an error line
    /// until a controller of the class has been destroyed).
    static T* Instance() {
        FileReset();
        if (T* live = _instance.get()) return live;
        {
            std::lock_guard lock(Lock());
            _instance = engine::FindObjectOfType<T>();
        }
        if (!_instance && !applicationIsQuitting) {
            ZorvLog::Error("[SingletonScene] Please initialized the instance of " + TypeLabel() +
                           ". Place its object in the scene; subclasses must call the base's Awake, OnDestroy and "
                           "OnApplicationQuit.");
        }
        return _instance.get();
    }

    /// Whether a live instance is registered; never looks.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    static const std::string& TypeLabel() {
        static const std::string label = TypeName::Full<T>();
        return label;
    }

    /// Runs when the app goes to the background, at quit and at destruction; the base only logs.
    virtual void Save() { ZorvLog::Info(TypeLabel() + " [ZorvSingletonScene] instance is Save."); }
    virtual void RefreshPause() {}

protected:
    ZorvSingletonScene() = default;

    /// Set at quit and when a controller of the class is destroyed; stays set for the rest of the run.
    static inline bool applicationIsQuitting = false;

    void Awake() override {
        FileReset();
        T* self = static_cast<T*>(this);
        T* current = _instance.get();
        if (current != nullptr && current != self) {
            engine::Object::Destroy(gameObject());
            return;
        }
        _instance = self;
    }

    void OnDestroy() override {
        ZorvLog::Dbg(TypeLabel() + " [ZorvSingletonScene] instance is OnDestroy.");
        applicationIsQuitting = true;
        Save();
    }

    void OnApplicationQuit() override {
        ZorvLog::Dbg(TypeLabel() + " [ZorvSingletonScene] instance is OnApplicationQuit.");
        applicationIsQuitting = true;
        Save();
    }

    void OnApplicationPause(bool paused) override {
        if (paused) {
            Save();
        } else {
            RefreshPause();
        }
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
