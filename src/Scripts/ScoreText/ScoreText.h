#pragma once
// A small score text at a point of the world: it appears there, rises half a unit, grows to full size and fades
// away over its visible time, then switches itself off (free for its pool again). It is drawn by the overlay
// canvas it sits on, placed every frame over its world point as the main camera sees it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ScoreText : public engine::Component {
public:
    /// How far the text rises (world units) and its scale at the start.
    static constexpr float RISE = 0.5f;
    static constexpr float START_SCALE = 0.8f;

    engine::Ref<engine::Text> txt;
    float visibleDuration = 1.0f;
    bool changeColor = false;
    bool useRandomColor = false;

    float VisibleDuration() const { return visibleDuration; }
    /// Shows `score` at the world point `position`.
    void Set(engine::Vec3 position, const std::string& score);
    /// The world point the text stands over now.
    engine::Vec3 worldPosition() const { return start_ + engine::Vec3{0.0f, RISE * rise_, 0.0f}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Place();

    engine::Vec3 start_;
    float rise_ = 0.0f;
    int tween_ = 0;
    int life_ = 0;
};
