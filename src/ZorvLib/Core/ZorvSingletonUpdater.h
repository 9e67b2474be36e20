#pragma once
// A ZorvSingleton that also takes the throttled tick of ZorvUpdater (0.5 s on real time unless the subclass calls
// SetUpdateConfig in Init). Same life cycle as ZorvSingleton<T> (see ZorvSingletonBase.h).
#include "ZorvLib/Core/ZorvSingletonBase.h"
#include "ZorvLib/Core/ZorvUpdater.h"

namespace Zorv {

template <class T>
class ZorvSingletonUpdater : public ZorvSingletonBase<T, ZorvUpdater> {
protected:
    ZorvSingletonUpdater() = default;
};

}  // namespace Zorv
