#pragma once
// A small panel of the themes screen family that only opens and closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaneTweener;

class BubbleThemeUI : public engine::Component {
public:
    engine::Ref<PlaneTweener> myTweener;

    void Show();
    void Close();
};
