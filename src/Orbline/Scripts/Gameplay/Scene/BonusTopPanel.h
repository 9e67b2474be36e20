#pragma once
// What a bonus level shows at the top in place of the level's panel: the 90 s clock as a draining bar with its
// minutes and seconds, the coins and the boosters its reward bubbles gave so far. A reward bubble that bursts
// sends its picture flying from the board to its counter (a time bubble's to the booster counter, as the game
// always did); the counter shows the new count and pulses when the picture arrives.
//
// It listens to the level component's events (the panels of play appear, a reward counter moved) and reads the
// clock every frame, so the level controller needs no reference to it.
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GameplayController;
struct GameplayEvent;

class BonusTopPanel : public engine::Component {
public:
    /// Seconds a reward picture flies to its counter.
    static constexpr float FLIGHT_TIME = 0.5f;
    /// Size of a flying picture on the 1080-wide canvas.
    static constexpr float PICTURE_SIZE = 110.0f;

    // Scene references.
    engine::Ref<engine::RectTransform> panel;
    /// The level's own top panel: this one keeps its height, so both meet the board's ceiling alike.
    engine::Ref<engine::RectTransform> matchHeightOf;
    engine::Ref<engine::Image> progressBarFill;
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<engine::Text> coinCountTxt;
    engine::Ref<engine::Text> boosterCountTxt;
    /// What pulses when a picture arrives.
    engine::Ref<engine::RectTransform> coinRewardImage;
    engine::Ref<engine::RectTransform> boosterRewardImage;
    engine::Ref<engine::RectTransform> timerBonusUIImage;
    /// Where the flying pictures live (over the board, under the menus).
    engine::Ref<engine::RectTransform> flightRoot;
    /// The pictures of the three rewards; the booster one is the board's booster-bubble picture.
    std::string coinSprite = "Icons/Coin";
    std::string boosterSprite = "Boosters/Icons/Bomb";
    std::string timeSprite = "Icons/BonusTimer";

    /// Shows the panel (a bonus level's panels of play appear).
    void Show();
    /// Reads the clock.
    void Sync(const GameplayController& rules);
    /// A reward bubble burst at `world`: `special` is its kind (11 coin, 12 booster, 13 time), `counter` the count
    /// to show when its picture has arrived.
    void OnReward(int special, int counter, BoardVec2 world);
    /// One event of the level component.
    void OnLevelEvent(const GameplayEvent& e);

    /// What the panel shows now (tests).
    std::string ShownCoins() const;
    std::string ShownBoosters() const;
    std::string ShownTime() const;
    float ShownFill() const;
    /// Pictures on their way.
    int flying() const { return flying_; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Pulse(engine::RectTransform* target);
    bool Subscribe();

    int flying_ = 0;
    int shownSeconds_ = -1;
    bool subscribed_ = false;
};
