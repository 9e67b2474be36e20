#pragma once
// One row of the quest screen: the task's icon, its mission in words, the progress bar and the count (or
// "Completed" once the target is reached).
#include <string>

#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Quest/ZorvQuestTask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ZorvQuestTaskUI : public engine::Component {
public:
    /// Icon sizes, canvas units: bubbles and stars fill the slot, pictures of themes and boosters sit smaller.
    static constexpr float LARGE_ICON = 150.0f;
    static constexpr float SMALL_ICON = 100.0f;

    // Scene settings.
    engine::Ref<engine::Image> icon;
    engine::Ref<ZorvText> mission;
    engine::Ref<ZorvText> progress;
    engine::Ref<engine::Image> fill;
    /// The bubble colours 1, 2 and 3 (resource names).
    std::string bubble1;
    std::string bubble2;
    std::string bubble3;

    /// Shows `task` and activates the row.
    void Initialize(const ZorvQuestTask& task);
    /// The icon and the mission of `task`, by its kind.
    void SetTaskData(const ZorvQuestTask& task);

private:
    void SetIcon(const std::string& sprite, float size);
};
