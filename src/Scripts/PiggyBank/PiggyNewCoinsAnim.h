#pragma once
// The small notice of the coins just added to the event piggy bank (+N), with the bank's coins (or "Full") and
// the event's time left; it hides itself 2.5 s after each showing.
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class ZorvText;

class PiggyNewCoinsAnim : public Zorv::ZorvUpdater {
public:
    static constexpr float SHOW_SECONDS = 2.5f;
    static constexpr float SOUND_AFTER = 0.4f;

    bool animInProgress = false;
    engine::Ref<ZorvText> newCoins;
    engine::Ref<ZorvText> timeLeftText;
    engine::Ref<ZorvText> finalCoinsText;
    engine::Ref<engine::GameObject> timerBg;

    void Show();
    void Close();
    void PlayCoinCollectingSfx() {}
    void ZorvUpdate() override;
};
