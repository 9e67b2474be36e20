#pragma once
// Base of the backend's reply envelopes: Status 0 and no ErrorMessage is a success. Derived records list Status
// and ErrorMessage first in their ZORV_RECORD.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik {

template <class Self>
struct ResponseObject {
    int32_t Status = 0;
    std::optional<std::string> ErrorMessage;

    bool IsSuccess() const { return Status == 0 && (!ErrorMessage || ErrorMessage->empty()); }
    /// Fills the members the text names; a text that does not read leaves the defaults (logged).
    void FromJson(std::string_view text) { ZorvJsonConvert::PopulateObject(text, static_cast<Self&>(*this)); }
};

}  // namespace Zorv::Dravik
