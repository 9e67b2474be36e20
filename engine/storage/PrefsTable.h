#pragma once
// One key space of the settings store held in memory: the values that reads answer, plus the changes made since the
// last save. Reads never touch the disk; the owner writes the changes in one transaction and then marks them saved.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/storage/PrefValue.h"

namespace engine {

class PrefsTable {
public:
    /// Pending writes by key; an empty optional is a deletion.
    using Changes = std::unordered_map<std::string, std::optional<PrefValue>>;

    /// The current value of `key`, or null when it has none. Valid until the next change of this table.
    const PrefValue* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return values_.find(key) != values_.end(); }

    void Set(const std::string& key, PrefValue value);
    void Delete(const std::string& key);
    /// Forgets every value; the next save empties this key space on disk.
    void DeleteAll();

    /// Adds a value read from disk. It is not a change, and it never overrides a change made before the load (values
    /// set while no database was open stay the newer ones).
    void LoadSaved(const std::string& key, PrefValue value);
    /// Whether a value read from disk for `key` would be hidden by a change made in this session.
    bool Shadows(const std::string& key) const { return clearAll_ || changes_.count(key) != 0; }

    bool HasChanges() const { return clearAll_ || !changes_.empty(); }
    /// Whether the next save must first empty this key space on disk.
    bool ClearsAll() const { return clearAll_; }
    const Changes& PendingChanges() const { return changes_; }
    /// Called once the pending changes are safely on disk.
    void MarkSaved();

    /// Forgets values and changes alike (the store was closed).
    void Reset();

private:
    std::unordered_map<std::string, PrefValue> values_;
    Changes changes_;
    bool clearAll_ = false;
};

}  // namespace engine
