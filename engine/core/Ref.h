#pragma once
// engine::Ref<T>: the weak handle for anything held across frames.
//
// A Ref reads as null once its object is destroyed: from the destroy phase at the end of the frame in which
// Destroy() was called (so from the next frame on), or at once after DestroyImmediate(). Until then it reads the
// object, exactly like the raw pointer it was made from. Works for GameObject and any Component type; a Ref of a
// derived type converts to a Ref of its base.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to `obj` (null stays null). Implicit so a raw pointer can be stored where a Ref is expected.
    Ref(T* obj) : ptr_(obj), life_(obj != nullptr ? static_cast<const Object*>(obj)->Life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    /// The object, or null when none was set or it is destroyed.
    T* get() const { return (life_ != nullptr && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// True while the Ref names a live object.
    bool alive() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    /// The same object seen as U (dynamic cast); null when it is not a U or is gone.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    /// Equality is by live object: two Refs to destroyed objects, or a destroyed one and nullptr, are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
