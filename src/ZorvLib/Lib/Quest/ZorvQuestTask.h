#pragma once
// One task of the daily quest: what counts (kind and identifier), how far it is and its target. Member names are
// the stored JSON names; the kind is stored as its number.
#include <cstdint>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

enum class ZorvQuestType : int { BUBBLE = 0, BABY_BIRD = 1, DRAGON = 2, BOOST = 3, STARS = 4 };

struct ZorvQuestTask {
    ZorvQuestType type = ZorvQuestType::BUBBLE;
    std::string identifier;
    /// May pass the target.
    int32_t counter = 0;
    int32_t endCounter = 0;

    bool IsCompleted() const { return counter >= endCounter; }
    std::string ToString() const;
};

ZORV_RECORD(ZorvQuestTask, type, identifier, counter, endCounter)
