#pragma once
// Cycles its image through `images`, one frame every `blinkTime` seconds of real time (it goes on while game time is
// stopped). The scene's own sprite is expected as frame 0: the first tick, on the update manager's next frame after
// enabling, shows frame 1.
#include <optional>
#include <vector>

#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Lib/UI/Image/ZorvImage.h"

class ImageBlinker : public ZorvImage, public Zorv::IUpdate {
public:
    static constexpr float BLINK_TIME = 0.5f;

    std::vector<engine::SpritePtr> images;
    float blinkTime = BLINK_TIME;
    /// Index of the frame shown.
    int count = 0;
    /// Its seat in ZorvUpdateManager.
    std::optional<int> updateId;

    /// Ticks every `time` seconds from now on (gives up the current seat and takes a new one).
    void UpdateBlinkTime(float time);
    /// Takes the frames and the interval of `blinker`.
    void CopyFrom(const ImageBlinker& blinker);
    /// Moves to the next frame index and answers it (0 without frames).
    int IncrementCount();

    void ZorvUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
