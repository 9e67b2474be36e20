#pragma once
// A level that introduces a special bubble kind (the new-bubble card shows it).
#include "Orbline/Scripts/Gameplay/BubbleType.h"

struct NewBall {
    int Level = 0;
    BubbleType bubbleType = BubbleType::THUNDERBALL;

    bool operator==(const NewBall&) const = default;
};
