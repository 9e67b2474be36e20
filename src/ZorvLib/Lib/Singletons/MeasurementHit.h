#pragma once
// One measurement-protocol hit as it is filled field by field before it is posted: its type and the parameters in
// the order they were set ("ec", "ea", "cd7", …). Setting a parameter again replaces its value in place, so the last
// word on a screen name or a dimension wins without a second copy going out.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorv {

class MeasurementHit {
public:
    enum class HitType { AppView = 0, Event = 1, Transaction = 2, Item = 3, Exception = 4, Timing = 5 };
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit MeasurementHit(HitType type) : type_(type) {}

    /// The protocol's name of a hit type ("screenview", "event", "transaction", "item", "exception", "timing").
    static const char* TypeName(HitType type);

    HitType Type() const { return type_; }
    /// Sets `key` to `value`, replacing an earlier value of the same key.
    void Set(std::string_view key, std::string value);
    /// The value of `key`; null when it is not set.
    const std::string* Find(std::string_view key) const;
    const Fields& Parameters() const { return fields_; }

    /// Device time (ms since 1970 UTC) at which the hit was held back; 0 while it was never held.
    int64_t heldSinceMs = 0;

private:
    HitType type_;
    Fields fields_;
};

}  // namespace Zorv
