#include "Scripts/GiftManager.h"

#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvGuid.h"

GiftManager::GiftReward::GiftReward(GiftType kind, int count, ReasonLabel why)
    : type(kind), Id(Zorv::ZorvGuid::NewGuid()), quantity(count), reason(why) {}

std::string GiftManager::GiftReward::ToString() const {
    return "[" + Zorv::ZorvEnum::ToText(type) + ":" + std::to_string(quantity) + "]";
}
