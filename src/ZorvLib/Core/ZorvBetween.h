#pragma once
// One row of a range table: keys from Lower to Upper (both included) map to Value.
namespace Zorv {

template <class Bound, class V>
struct ZorvBetween {
    Bound Upper{};
    Bound Lower{};
    V Value{};

    ZorvBetween() = default;
    /// Note the order: value first, then the bounds.
    ZorvBetween(V value, Bound lower, Bound upper) : Upper(upper), Lower(lower), Value(value) {}
};

}  // namespace Zorv
