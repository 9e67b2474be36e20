#pragma once
// The life cap, shown when enabled.
#include "ZorvLib/Lib/Localization/ZorvText.h"

class MaxLifeCounter : public ZorvText {
protected:
    void OnEnable() override;
};
