#pragma once
// The map's daily-quest button, from level 15 on: it makes the packaged quest screen on its first tap, keeps it
// for the map visit and opens it on every tap.
#include <string>

#include "ZorvLib/Lib/Quest/ZorvQuestUI.h"
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class QuestButton : public CancelAutoPlayButton {
public:
    /// The button shows above this highest unlocked level.
    static constexpr int HIDDEN_UP_TO_LEVEL = 14;

    // Scene settings.
    engine::Ref<engine::Transform> parent;
    std::string resourceName = "ZorvQuestUI";

    /// The screen once made; kept for the map visit.
    engine::Ref<ZorvQuestUI> questUI;

    void OnClick() override;

protected:
    void OnEnable() override;
};
