#pragma once
// The two rows of event buttons on the map: at its left and at its right edge.
enum class EventButtonType : int { Left = 0, Right = 1 };
