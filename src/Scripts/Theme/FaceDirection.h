#pragma once
// The side a freed baby bird faces when it flies off.
#include "ZorvLib/Core/ZorvRecord.h"

enum class FaceDirection : int { NONE = 0, LEFT = 1, RIGHT = 2 };
ZORV_ENUM(FaceDirection, NONE, LEFT, RIGHT)
