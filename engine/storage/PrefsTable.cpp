#include "engine/storage/PrefsTable.h"

namespace engine {

const PrefValue* PrefsTable::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsTable::Set(const std::string& key, PrefValue value) {
    changes_.insert_or_assign(key, value);
    values_.insert_or_assign(key, std::move(value));
}

void PrefsTable::Delete(const std::string& key) {
    values_.erase(key);
    // After a delete-all the key is already gone from disk once the save runs; no row delete needed.
    if (clearAll_) {
        changes_.erase(key);
    } else {
        changes_.insert_or_assign(key, std::nullopt);
    }
}

void PrefsTable::DeleteAll() {
    values_.clear();
    changes_.clear();
    clearAll_ = true;
}

void PrefsTable::LoadSaved(const std::string& key, PrefValue value) {
    if (Shadows(key)) return;
    values_.insert_or_assign(key, std::move(value));
}

void PrefsTable::MarkSaved() {
    changes_.clear();
    clearAll_ = false;
}

void PrefsTable::Reset() {
    values_.clear();
    changes_.clear();
    clearAll_ = false;
}

}  // namespace engine
