#pragma once
// The how-to-play screen: a panel of the scene with the rules text and the picture of the birds to free. It slides
// in on Show (the rules in the current language) and, once it has slid out after Close, runs the action its opener
// gave it.
#include <functional>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ImageBlinker;

class HowToPlayHelp : public Zorv::ZorvSingletonSafe<HowToPlayHelp> {
public:
    engine::Ref<PlaneTweener> myTweener;
    engine::Ref<engine::GameObject> birdHelp;
    engine::Ref<TableText> howToPlay;
    std::function<void()> onClose;

    void Show();
    /// Shows the screen; `onClose` runs after the next Close has slid it out. `toShow` is not used.
    void ShowAction(std::function<void()> onClose, ImageBlinker* toShow);
    void Close();

protected:
    void Awake() override;
};
