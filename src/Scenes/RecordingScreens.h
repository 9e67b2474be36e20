#pragma once
// Where the screen recorder's controls stand: the share of a recording beside the home screen's share button. This
// build never records, so its holder stays hidden; the button behind it shares a screenshot all the same.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class RecordingScreens {
public:
    RecordingScreens() = delete;

    /// A round recording-share button (IosRecorderShareButton) with its gift badge, in a holder named
    /// "RecordingShare" that shows only while the recorder holds a recording.
    static engine::GameObject* BuildRecorderShareButton(engine::Transform* parent, engine::Vec2 anchor,
                                                        engine::Vec2 position, float size);
};
