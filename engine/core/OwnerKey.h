#pragma once
// The key an Event handler or a delayed call is filed under. Made from a GameObject/Component pointer (then it
// knows when its object dies, and whatever is filed under it is dropped) or from any other address (a plain key
// that never dies: the listener must Remove itself).
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class OwnerKey {
public:
    OwnerKey() = default;
    OwnerKey(std::nullptr_t) {}
    /// From any pointer. For a GameObject or Component (any Object subclass) alive() follows the object; any
    /// other address is a plain key for listeners that are not scene objects. The type must be complete here, so
    /// that an object owner can never silently turn into a plain key.
    template <class T>
    OwnerKey(const T* p) {
        static_assert(sizeof(T) > 0, "include the owner's header");
        if constexpr (std::is_base_of_v<Object, T>) {
            const Object* obj = p;
            key_ = obj;
            if (obj != nullptr) life_ = obj->Life();
        } else {
            key_ = p;
        }
    }
    OwnerKey(const void* key) : key_(key) {}

    const void* key() const { return key_; }
    /// False once an object owner is destroyed; plain keys are always alive.
    bool alive() const { return life_ == nullptr || life_->alive; }
    /// True when both name the same address (a destroyed owner never equals a live one at the same address).
    bool operator==(const OwnerKey& other) const {
        return key_ == other.key_ && alive() == other.alive();
    }

private:
    const void* key_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
