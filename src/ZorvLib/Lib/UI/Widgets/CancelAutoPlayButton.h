#pragma once
// A button that, after its own click, stops the level map from opening the play dialog by itself. Buttons of other
// screens derive from it.
#include <functional>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class CancelAutoPlayButton : public Zorv::ZorvButtonInteractable {
public:
    /// LevelSelectController.needShowPlayDialog = false; set by the level map while it is in the game.
    static inline std::function<void()> clearAutoPlay;

    void OnClick() override;
};
