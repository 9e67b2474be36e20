#pragma once
// The life-status widget of the screens that show lives. Its throttled tick (every 0.5 s of real time while it is
// enabled) is what turns elapsed refill periods into lives: n periods due on the named timer give n lives (up to
// the cap), and the next life then takes a whole period from that tick. It shows the life count, and the countdown
// to the next life, "Full", or the infinite-life countdown with the infinite heart.
#include <string>

#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ItemManager;
class UnicodeManualText;
class ZorvText;

class LifeTimer : public Zorv::ZorvUpdater {
public:
    static constexpr const char* INFINITY_TEXT = "∞";

    // Screen settings; every one but lifeTimerText may be left unset.
    engine::Ref<ZorvText> lifeCountText;
    engine::Ref<UnicodeManualText> lifeTimerText;
    engine::Ref<engine::Image> heartIcon;
    std::string normalIcon;
    std::string infiniteIcon;

    /// The lives were full at this widget's previous tick.
    bool isFull = false;

    void ZorvUpdate() override;
    /// The refill timer's name.
    static const char* EVENT_LIFE_TIMER();

private:
    /// Adds the lives of the periods due (true when there were any); the timer then starts over from now.
    bool AddLifesFromTimer();
    /// Shows the count, and "Full" when the lives are full (then true).
    bool ShowLivesOrFull(ItemManager& items);
    void ShowHeart(const std::string& sprite);
    void ShowCount(const std::string& text);
    void ShowTimer(const std::string& text, bool translated);
};
