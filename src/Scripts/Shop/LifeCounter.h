#pragma once
// A label of the lives (or lives/cap), empty while infinite life is on; a rise plays the gain effect, longer for a
// bigger rise. It follows the lives while disabled too, until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TemplateSpawner;
class ZorvText;

class LifeCounter : public engine::Component {
public:
    static constexpr float SECONDS_PER_LIFE = 2.0f;
    static constexpr float MIN_EFFECT_SECONDS = 3.0f;
    static constexpr float MAX_EFFECT_SECONDS = 10.0f;

    engine::Ref<ZorvText> label;
    int currentLife = 0;
    engine::Ref<TemplateSpawner> spawner;
    bool showTotal = false;

    void Set();
    /// The effect's life for a rise from `from` to `to` lives.
    static float EffectSeconds(int from, int to);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LifeChanged();
};
