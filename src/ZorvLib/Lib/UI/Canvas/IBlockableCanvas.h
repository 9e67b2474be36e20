#pragma once
// A screen that can stand on the blockable canvas stack: it can take or give up touch input and be given a sort
// order.
#include "ZorvLib/Lib/UI/Canvas/SortOrder.h"

namespace Zorv {

class IBlockableCanvas {
public:
    virtual ~IBlockableCanvas() = default;
    /// Takes touch input.
    virtual void Active() = 0;
    /// Gives up touch input.
    virtual void DeActive() = 0;
    virtual bool IsBlockable() = 0;
    virtual SortOrder GetOrder() = 0;
    virtual void SetOrder(const SortOrder& order) = 0;
};

}  // namespace Zorv
