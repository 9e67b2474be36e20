#pragma once
// Where the map's video gift stands: it offers the button when the map opens and whenever a video loads, as long
// as the player has not used it during this visit (the button hides itself when its video is asked for). Also
// builds the button and files the pre-roll panel it opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class RewardVideoGiftButton;

class VideoGiftSlot : public engine::Component {
public:
    /// Files the pre-roll panel ("RewardedVideoPreRoll").
    static void RegisterPrefabs();
    /// The pre-roll panel under `parent`: title, text, the "show" switch and the watch button.
    static engine::GameObject* BuildPreRoll(engine::Transform* parent);
    /// The video gift at the map canvas's bottom right, over the stars, hidden until offered.
    static VideoGiftSlot* BuildMapButton(engine::Transform* canvas);

    /// Shows the button when RewardVideoGiftButton::Offered and it was not used in this visit; hides it otherwise.
    void Refresh();

    engine::Ref<RewardVideoGiftButton> button;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
