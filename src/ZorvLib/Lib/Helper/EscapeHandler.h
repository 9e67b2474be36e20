#pragma once
// Back-key handlers are written against the foundation's back-key stack interface.
#include "ZorvLib/Core/IEscape.h"
