#pragma once
// Base of the request records sent to the backend: the body is compact JSON with null members left out.
//
//     struct LinkFriend : RequestObject<LinkFriend> { ... };   ZORV_RECORD(LinkFriend, ...)
#include <string>

#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik {

template <class Self>
struct RequestObject {
    std::string ToJson() const {
        return ZorvJsonConvert::SerializeObjectIgnoreNull(static_cast<const Self&>(*this), Formatting::None, "");
    }
};

}  // namespace Zorv::Dravik
