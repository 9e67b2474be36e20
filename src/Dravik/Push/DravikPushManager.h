#pragma once
// The push messages' scene component: push messages are registered through DravikGCM, so it has nothing to do.
#include "engine/core/Component.h"

namespace Zorv::Dravik {

class DravikPushManager : public engine::Component {};

}  // namespace Zorv::Dravik
