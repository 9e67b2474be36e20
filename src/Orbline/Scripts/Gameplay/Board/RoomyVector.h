#pragma once
// A vector whose copy keeps the original's room: a copied level (the solver's look-ahead) grows its bubble pool
// and its flight lists without reallocating them, as the original does.
#include <vector>

template <class T>
class RoomyVector : public std::vector<T> {
public:
    RoomyVector() = default;
    RoomyVector(const RoomyVector& other) : std::vector<T>() {
        this->reserve(other.capacity());
        this->assign(other.begin(), other.end());
    }
    RoomyVector(RoomyVector&&) noexcept = default;
    RoomyVector& operator=(const RoomyVector& other) {
        if (this != &other) {
            if (this->capacity() < other.capacity()) {
                std::vector<T> fresh;
                fresh.reserve(other.capacity());
                this->swap(fresh);
            }
            this->assign(other.begin(), other.end());
        }
        return *this;
    }
    RoomyVector& operator=(RoomyVector&&) noexcept = default;
    ~RoomyVector() = default;
};
