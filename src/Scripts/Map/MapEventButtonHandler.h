#pragma once
// Keeps the membership of the map's two rows of event buttons and keeps the rows from overflowing: a row of 4 or
// more buttons hides its low-priority entry (for good), and the cross-promotion entry shows while the right row has
// room. One per map scene.
#include <vector>

#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Ref.h"

class MapEventButton;

class MapEventButtonHandler : public Zorv::ZorvSingletonScene<MapEventButtonHandler> {
public:
    /// A row holding this many buttons or more is full.
    static constexpr int MAX_SAFE_COUNT = 4;

    /// Right-row entries counted without a button object.
    int ExtraCount = 0;
    std::vector<engine::Ref<MapEventButton>> leftRowBtns;
    std::vector<engine::Ref<MapEventButton>> rightRowBtns;
    engine::Ref<engine::GameObject> lowPriorityBtnLeft;
    engine::Ref<engine::GameObject> lowPriorityBtnRight;
    engine::Ref<engine::GameObject> crosspromoObj;

    /// Lists `button` in its row (once) and shows `toShow`.
    void ShowBtn(MapEventButton* button, engine::GameObject* toShow);
    /// Takes `button` off its row and hides `toShow`.
    void HideBtn(MapEventButton* button, engine::GameObject* toShow);
    /// One more right-row entry without a button object.
    void UpdateIapButton();
    int LeftBtnCount() const { return static_cast<int>(leftRowBtns.size()); }
    int RightBtnCount() const { return static_cast<int>(rightRowBtns.size()) + ExtraCount; }

private:
    void Refresh();
};
