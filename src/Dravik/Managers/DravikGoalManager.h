#pragma once
// Levels of this game that the remote configuration names as goals of the maker's other games: winning one makes
// the score saver upload at once.
#include <cstdint>

#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv::Dravik {

class DravikGoalManager : public ZorvSingleton<DravikGoalManager> {
public:
    DravikGoalManager() = default;

    /// A won map level: when the first goal entry for this game lists it, the saver checks at once.
    void ReportLevelCompleted(int32_t level);
};

}  // namespace Zorv::Dravik
