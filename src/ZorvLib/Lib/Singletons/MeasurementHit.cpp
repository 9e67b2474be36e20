/*
 * Keeps a hit's parameters in a flat list that is searched from the front; Set holds each key to
 * one entry, so Find can stop at the first match.
 */
#include "ZorvLib/Lib/Singletons/MeasurementHit.h"

namespace Zorv {

const char* MeasurementHit::TypeName(HitType type) {
    switch (type) {
        case HitType::AppView: return "screenview";
        case HitType::Event: return "event";
        case HitType::Transaction: return "transaction";
        case HitType::Item: return "item";
        case HitType::Exception: return "exception";
        case HitType::Timing: return "timing";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "event";
}

void MeasurementHit::Set(std::string_view key, std::string value) {
    for (auto& [name, current] : fields_) {
        if (name == key) {
            current = std::move(value);
            return;
        }
    }
    fields_.emplace_back(std::string(key), std::move(value));
}

// The pointer aims into fields_, so a later Set that appends may leave it dangling.
const std::string* MeasurementHit::Find(std::string_view key) const {
    for (const auto& [name, value] : fields_) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace Zorv
