#pragma once
// The registry of bubble pictures the scene's bubbles read their looks from: the bubble table (colours and kinds
// by the bubble's index), and the ring, changing-colour and blank tables by colour - 1. LoadDefaults fills them
// from the game's sprite list.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonSafe.h"

class BubbleHolder : public Zorv::ZorvSingletonSafe<BubbleHolder> {
public:
    std::vector<std::string> BubbleSprites;
    std::vector<std::string> BubbleRingSprites;
    std::vector<std::string> ChangingBubbleSprites;
    std::vector<std::string> BlankBubbleSprites;

    void LoadDefaults();
    /// The picture at `index` of a table, empty outside it.
    static std::string At(const std::vector<std::string>& table, int index);
};
