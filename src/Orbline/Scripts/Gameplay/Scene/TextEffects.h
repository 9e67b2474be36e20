#pragma once
// The level's celebrating texts: a combo banner with its count and a praise word (at most one every 12 s of
// device time), and the big win and game-over banners. Each banner moves in and out with the UI's move-in/out
// components at four times their pace. The win and game-over banners are shown in English only; in every other
// language the completion runs at once.
#include <cstdint>
#include <functional>

#include "engine/components/UIMoveInOut.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/ui/Text.h"

class TextEffects : public engine::Component {
public:
    /// Device seconds that must pass between two combo banners.
    static constexpr float COMBO_GAP = 12.0f;
    /// The move-in/out pace while a banner plays.
    static constexpr float EFFECT_SPEED = 4.0f;
    static constexpr float COMBO_SHOW = 1.8f;
    static constexpr float WIN_DELAY = 3.0f;
    static constexpr float GAME_OVER_DELAY = 1.5f;

    engine::Ref<engine::GameObject> gameOver;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> combo;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::Text> comboCountText;
    /// Device time (ms) of the last combo banner shown; the earliest time at first.
    int64_t lastCombo = INT64_MIN / 2;
    float prevSpeed = 1.0f;

    /// The combo banner for `counter` consecutive bursting shots.
    void Combo(int counter);
    /// The win banner (3 s), then `onCompletion`.
    void Win(std::function<void()> onCompletion);
    /// The game-over banner (1.5 s), then `onCompletion`.
    void GameOver(std::function<void()> onCompletion);
    /// Shows `anim` for `delay` seconds of real time (English only), then `onCompletion`.
    void Play(engine::GameObject* anim, float delay, std::function<void()> onCompletion);

    /// Banners shown so far (tests).
    int combosShown = 0;

private:
    /// The pace is raised while any banner plays and given back when the last one ends, so that two banners
    /// at once do not leave it raised.
    void BeginFastPace();
    void EndFastPace();

    engine::Steps ComboSteps();
    engine::Steps PlaySteps(engine::Ref<engine::GameObject> anim, float delay, std::function<void()> onCompletion);
    static void MoveAll(engine::GameObject* go, bool in);
    static float OutDuration(engine::GameObject* go);

    int fastPaceHolders_ = 0;
};
