#pragma once
// A last-in, first-out list that answers T's default when empty and can also remove an element from anywhere.
// The bottom is the first element, the top the last. Equality is T's operator==.
#include <algorithm>
#include <vector>

namespace Zorv {

template <class T>
class ZorvStack {
public:
    ZorvStack() = default;

    /// Puts `item` on top.
    void Push(T item) { items.push_back(std::move(item)); }

    /// Takes the top element off and answers it; T's default (stack unchanged) when empty.
    T Pop() {
        if (items.empty()) return T{};
        T top = std::move(items.back());
        items.pop_back();
        return top;
    }

    /// The top element, which stays; T's default when empty.
    T Peek() const { return items.empty() ? T{} : items.back(); }

    /// Removes the lowest element equal to `item`; nothing when none is.
    void Remove(const T& item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }

    bool IsEmpty() const { return items.empty(); }
    int Size() const { return static_cast<int>(items.size()); }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }

private:
    std::vector<T> items;
};

}  // namespace Zorv
