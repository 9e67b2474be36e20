#pragma once
// Base of the long-lived managers: one instance per class, found in the loaded scenes or created on first access on
// a persistent object named "<type> [Zorv.Singleton]". See ZorvSingletonBase.h for the life cycle.
//
//     class ZorvSetting : public Zorv::ZorvSingleton<ZorvSetting> { public: void Init() override; ... };
//     ZorvSetting::Instance()->...;          if (ZorvSetting::HasInstance()) ...
#include "ZorvLib/Core/ZorvSingletonBase.h"
#include "engine/core/Component.h"

namespace Zorv {

template <class T>
class ZorvSingleton : public ZorvSingletonBase<T, engine::Component> {
protected:
    ZorvSingleton() = default;
};

}  // namespace Zorv
