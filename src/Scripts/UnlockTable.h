#pragma once
// One forward unlock table: items with the level from which each is available (0: from the start), kept in the
// order they were listed, which is the order the reverse table is built in.
#include <optional>
#include <utility>
#include <vector>

template <class Item>
class UnlockTable {
public:
    UnlockTable() = default;
    UnlockTable(std::initializer_list<std::pair<Item, int>> entries) : entries_(entries) {}

    /// The unlock level of `item`; none when it has no entry.
    std::optional<int> Find(Item item) const {
        for (const auto& [listed, level] : entries_) {
            if (listed == item) return level;
        }
        return std::nullopt;
    }
    const std::vector<std::pair<Item, int>>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<Item, int>> entries_;
};

/// The unlock level of `item` in a table that may not be built yet; none when the table or the entry is missing.
template <class Item>
std::optional<int> UnlockLevelIn(const std::optional<UnlockTable<Item>>& table, Item item) {
    return table ? table->Find(item) : std::nullopt;
}
