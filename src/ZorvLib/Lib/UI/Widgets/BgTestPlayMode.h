#pragma once
// A marker some scenes carry; it has no behaviour.
#include "engine/core/Component.h"

class BgTestPlayMode : public engine::Component {};
