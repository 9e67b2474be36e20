#pragma once
// Small facts that must outlive scene changes but not the process (when each kind of pop-up was last shown, the
// product a button showed last): a map from text keys to values of any type, never stored. A key may hold no value
// (null, from Set(key, nullptr)). Main thread only.
#include <any>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "ZorvLib/Core/TypeName.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class InMemoryMap : public Zorv::ZorvSingleton<InMemoryMap> {
public:
    InMemoryMap() = default;

    /// Forgets every key.
    void Initialize() { map.clear(); }

    /// Stores `val` under `key`, replacing what it held. Text literals are kept as std::string; nullptr stores
    /// no value.
    template <class V>
    void Set(const std::string& key, V val) {
        if constexpr (std::is_null_pointer_v<V>) {
            map[key] = std::any{};
        } else if constexpr (std::is_convertible_v<V, const char*>) {
            map[key] = std::string(val);
        } else {
            map[key] = std::move(val);
        }
    }

    /// The value under `key`; T's empty value (no object, zero, the earliest date) when the key is missing or holds
    /// no value.
    template <class T>
    T Get(const std::string& key) const {
        return Get<T>(key, T{});
    }

    /// The value under `key`; `val` when the key is missing or holds no value. A value stored as another type is a
    /// programming error: it is logged and `val` is answered.
    template <class T>
    T Get(const std::string& key, T val) const {
        auto it = map.find(key);
        if (it == map.end() || !it->second.has_value()) return val;
        if (const T* stored = std::any_cast<T>(&it->second)) return *stored;
        ZorvLog::Error("InMemoryMap: the value of \"" + key + "\" is not a " + Zorv::TypeName::Short<T>());
        return val;
    }

private:
    std::unordered_map<std::string, std::any> map;
};
