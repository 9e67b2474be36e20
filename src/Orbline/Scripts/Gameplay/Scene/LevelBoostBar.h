#pragma once
// The in-level boosters of the game scene: a toggle in the bottom bar opens a drawer of booster buttons (bomb,
// rainbow, fireball, vine). A press uses one booster of the stock on the running level: its icon flies from the
// button onto the loaded bubble while play waits, and on arrival the loaded bubble becomes that booster's bubble.
// A press refuses, with a short notice, when the booster would do nothing now (the loaded bubble already is that
// booster) or none is held; presses outside play do nothing. While the drawer is open the level takes no aim.
//
// The peek booster never unlocks in this game, so the drawer has no button for it.
//
// The bar also applies the boosters picked before the level as the booster inventory hands them over at its start.
#include <array>
#include <string>

#include "Scripts/BoostType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GameplayController;

class LevelBoostBar : public engine::Component {
public:
    /// The drawer's boosters, in the drawer's order from the toggle up.
    static constexpr std::array<BoostType, 4> KINDS{BoostType::Bomb, BoostType::Magic, BoostType::Fireball,
                                                    BoostType::Snake};
    /// Seconds of the icon's flight onto the loaded bubble, and of the refusal notice.
    static constexpr float FLIGHT_TIME = 0.5f;
    static constexpr float REFUSAL_SECONDS = 2.5f;
    static constexpr float DRAWER_TIME = 0.2f;

    // Scene references.
    engine::Ref<engine::RectTransform> drawer;
    engine::Ref<engine::Image> toggleIcon;
    engine::Ref<engine::RectTransform> flightRoot;
    std::string openSprite = "Icons/Plus";
    std::string closeSprite = "Icons/Close";

    /// The bubble a booster turns the loaded bubble into (-1 for a kind that is not an in-level bubble booster).
    static int BubbleOf(BoostType kind);
    /// The shots a booster counts for in the level report.
    static int ShotWeight(BoostType kind);
    /// The text row explaining why a booster would do nothing now (empty for other kinds).
    static std::string BlockingRow(BoostType kind);
    /// A level runs and has a bubble in the launcher, and nothing holds play (a pause, a tutorial, a flight).
    static bool IsGameActive(const GameplayController& rules);
    /// Using `kind` now would change something.
    static bool CanAwardBoost(const GameplayController& rules, BoostType kind);
    /// Stock of a kind.
    static int Count(BoostType kind);

    /// A press on the button of `kind` starting at the UI point `from`; true when a booster was spent.
    bool BoostButtonPressed(BoostType kind, engine::Vec3 from);
    /// Applies one pre-level booster (Arrow, DoubleScore, ThreeBubbles, PlusBalls) to the running level.
    static void ApplyPreLevelBoost(BoostType kind);
    /// Opens or closes the drawer.
    void Toggle();
    void SetOpen(bool open);
    bool IsOpen() const { return open_; }
    /// An icon is on its way (play waits).
    bool IsFlying() const { return flying_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Arrive(BoostType kind);
    void HoldAim(bool hold);

    bool open_ = false;
    bool flying_ = false;
    bool holdsAim_ = false;
};
