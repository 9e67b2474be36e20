#pragma once
// The level help of the game scene: introduces what the level being played brings when it is the newest level
// (a dragon, an animal, a baby bird or a booster), and otherwise gives the general rescue-and-match hint with a
// random basic bird. It fills itself each time it becomes active.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class MapThemeStage;
class ZorvText;

class BirdHelp : public engine::Component {
public:
    /// The picture for a booster (its icon); the stage shows every other kind.
    engine::Ref<engine::Image> blinker;
    engine::Ref<MapThemeStage> stage;
    engine::Ref<ZorvText> t1;
    engine::Ref<ZorvText> t2;
    engine::Ref<ZorvText> heading;

    /// Fills the panel for `level` (OnEnable uses the level being played).
    void Fill(int level);

protected:
    void OnEnable() override;
};
