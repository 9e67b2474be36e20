#pragma once
// The level-up offer's panel in a level: it slides in once the player has started the level often enough and has
// used half of its shots (and stays while a bought level-up runs), and slides out when play ends. Only levels of
// the map carry it (a bonus level does not).
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class TweenMe;

class LevelUpBoostVisibility : public Zorv::ZorvUpdater {
public:
    static constexpr float MAX_ADD_PERCENT = 0.75f;
    /// Seconds after the scene starts at which the offer's gate and the starting shots are read.
    static constexpr float READ_DELAY = 1.0f;

    engine::Ref<TweenMe> content;
    bool canShowLevelUp = false;
    int origBubble = 50;
    bool ishiding = false;

    void Show();
    void Hide();
    void ZorvUpdate() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Steps ReadLevel();
};
