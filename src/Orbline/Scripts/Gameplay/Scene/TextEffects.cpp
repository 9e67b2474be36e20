/*
 * Plays banners as step sequences: switch the object on, move its parts in, hold, move them out,
 * switch it off. Win and GameOver share Play and PlaySteps and report back through a completion,
 * while Combo has its own sequence and a minimum gap between banners. All of them raise the one
 * global move speed, which is counted in fastPaceHolders_ because banners can overlap.
 */
#include "Orbline/Scripts/Gameplay/Scene/TextEffects.h"

#include <algorithm>
#include <array>

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace {

// Upper limits in seconds on the wait for a banner to move out: parts that need 1.4 s hold a combo
// banner for 1 s only.
constexpr float COMBO_OUT_LIMIT = 1.0f;
constexpr float PLAY_OUT_LIMIT = 2.0f;

bool IsEnglish() { return !TextStrings::HasInstance() || TextStrings::Instance()->IsEnglish(); }

}  // namespace

void TextEffects::MoveAll(engine::GameObject* go, bool in) {
    for (engine::UIMoveInOut* m : go->GetComponentsInChildren<engine::UIMoveInOut>(true)) {
        if (in) {
            // Snapping to the hidden place first makes a banner enter in full even if its parts
            // were left in view.
            m->SnapHidden();
            m->MoveIn();
        } else {
            m->MoveOut();
        }
    }
}

float TextEffects::OutDuration(engine::GameObject* go) {
    float longest = 0.0f;
    for (engine::UIMoveInOut* m : go->GetComponentsInChildren<engine::UIMoveInOut>(true))
        longest = std::max(longest, m->Duration(false));
    return longest;
}

void TextEffects::BeginFastPace() {
    // Only the first holder saves the speed; a second would save the raised value. From speed 1, a
    // combo sets 4, a win joins, the combo's end leaves 4, and the win's end restores 1.
    if (fastPaceHolders_++ == 0) {
        prevSpeed = engine::UIMoveInOut::GlobalSpeed();
        engine::UIMoveInOut::SetGlobalSpeed(EFFECT_SPEED);
    }
}

void TextEffects::EndFastPace() {
    if (fastPaceHolders_ > 0 && --fastPaceHolders_ == 0) engine::UIMoveInOut::SetGlobalSpeed(prevSpeed);
}

void TextEffects::Combo(int counter) {
    const int64_t now = engine::Clock::UtcNowMs();
    // A gap of exactly 12 s is still refused, and a refused call leaves lastCombo alone, so the
    // gap runs from the last banner shown. The initial INT64_MIN / 2 lets the first call pass
    // without overflowing the subtraction.
    if (static_cast<float>(now - lastCombo) <= COMBO_GAP * 1000.0f) return;
    if (!combo) return;
    static constexpr std::array<Localization::rowIds, 6> PRAISE = {
        Localization::rowIds::ID_GOOD,  Localization::rowIds::ID_CUTE,    Localization::rowIds::ID_WONDERFUL,
        Localization::rowIds::ID_GREAT, Localization::rowIds::ID_AWESOME, Localization::rowIds::ID_LOVABLE};
    if (comboCountText) comboCountText->SetText(std::to_string(counter));
    // The upper bound is exclusive, so the draw is 0 to 5 and must follow the size of PRAISE.
    if (comboText) comboText->SetText(TextStrings::Get(PRAISE[static_cast<size_t>(VisualRandom::Range(0, 6))]));
    lastCombo = now;
    ++combosShown;
    StartSteps(ComboSteps());
}

engine::Steps TextEffects::ComboSteps() {
    engine::Ref<engine::GameObject> banner = combo;
    BeginFastPace();
    banner->SetActive(true);
    MoveAll(banner.get(), true);
    co_await engine::RealSeconds{COMBO_SHOW};
    if (!banner) co_return;
    MoveAll(banner.get(), false);
    co_await engine::Seconds{std::min(OutDuration(banner.get()), COMBO_OUT_LIMIT)};
    if (banner) banner->SetActive(false);
    EndFastPace();
}

void TextEffects::Win(std::function<void()> onCompletion) { Play(win.get(), WIN_DELAY, std::move(onCompletion)); }

void TextEffects::GameOver(std::function<void()> onCompletion) {
    Play(gameOver.get(), GAME_OVER_DELAY, std::move(onCompletion));
}

// When no banner can play, the completion runs inside this call, so callers must be ready for it
// before Play returns.
void TextEffects::Play(engine::GameObject* anim, float delay, std::function<void()> onCompletion) {
    if (anim == nullptr || !IsEnglish() || !isActiveAndEnabled()) {
        if (onCompletion) onCompletion();
        return;
    }
    StartSteps(PlaySteps(anim, delay, std::move(onCompletion)));
}

engine::Steps TextEffects::PlaySteps(engine::Ref<engine::GameObject> anim, float delay,
                                     std::function<void()> onCompletion) {
    BeginFastPace();
    anim->SetActive(true);
    MoveAll(anim.get(), true);
    co_await engine::RealSeconds{delay};
    if (anim) {
        anim->SetActive(true);
        MoveAll(anim.get(), false);
        co_await engine::Seconds{std::min(OutDuration(anim.get()), PLAY_OUT_LIMIT)};
    }
    if (anim) anim->SetActive(false);
    // The pace is given back before the completion runs, so whatever that starts doesn't count
    // this banner as a holder. Both happen even if the banner was destroyed during a wait.
    EndFastPace();
    if (onCompletion) onCompletion();
}
