#pragma once
// Base of the records that travel both ways: filled in place from a reply, written indented without nulls.
#include <string>
#include <string_view>

#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik {

template <class Self>
struct RequestResponseObject {
    /// Fills the members the text names; a text that does not read leaves the record as it was (logged).
    void FromJson(std::string_view text) { ZorvJsonConvert::PopulateObject(text, static_cast<Self&>(*this)); }
    std::string ToJson() const {
        return ZorvJsonConvert::SerializeObjectIgnoreNull(static_cast<const Self&>(*this), Formatting::Indented, "");
    }
};

}  // namespace Zorv::Dravik
