#pragma once
// What a press on a booster button means, and applying boosters to the running level. Before a level a pre-level
// booster (longer aim, double score, third bubble, extra shots) is picked, taking one from the stock, or un-picked,
// giving it back; during a level an in-level booster (rainbow, bomb, peek, fireball, vine) is used: its icon flies
// from the button onto the loaded bubble while play waits, and on arrival the level changes. A press that would do
// nothing now is refused with a short reason and spends nothing; a kind the player has none of opens the buy panel,
// whose bundles cost gems. The picked boosters reach the level when the booster stock hands them over at its start.
#include <functional>
#include <string>
#include <vector>

#include "Scripts/BoostType.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BuyBoostItemUI;
class GameplayController;
class GameplayControllerComponent;

class BoostDialogUI : public Zorv::ZorvSingletonSafe<BoostDialogUI> {
public:
    /// Seconds of the icon's flight onto the loaded bubble, of a refusal's notice and of a pre-level effect.
    static constexpr float FLIGHT_TIME = 0.5f;
    static constexpr float REFUSAL_SECONDS = 2.5f;
    static constexpr float EFFECT_LIFE = 1.0f;
    /// Size of the flying icon, UI units.
    static constexpr float FLIGHT_ICON = 130.0f;

    /// What a press comes to.
    enum class Press {
        WrongPhase,  ///< a pre-level kind during a level, an in-level kind outside one: logged, nothing spent
        Unpick,      ///< a picked pre-level kind: un-picked, its booster given back
        Pick,        ///< a pre-level kind with one held: one spent and picked
        Refuse,      ///< an in-level kind that would do nothing now: its reason shown
        Use,         ///< an in-level kind with one held: one spent and flown onto the loaded bubble
        Buy,         ///< none held: the buy panel
        NoPanel,     ///< a kind without a panel: the panel closes
    };

    // Scene references.
    engine::Ref<PlaneTweener> content;
    engine::Ref<engine::Text> titleText, descriptionText;
    std::vector<engine::Ref<BuyBoostItemUI>> buyBoostItems;
    engine::Ref<ZorvAudioSource> myAudio;
    engine::Ref<engine::Image> icon;
    /// Parent of the flying icon (this dialog's object when empty).
    engine::Ref<engine::Transform> flightRoot;
    /// Prefabs of the pre-level effects.
    std::string boostPower_Arrow, boostPower_DoubleScore, boostPower_ThreeBubble, boostPower_PlusBalls;
    /// Where the gem shop opens when a bundle costs more gems than held; unset: a notice.
    static inline std::function<void()> openGemShop;

    /// The kind and the button of the last press.
    BoostType myBoost = BoostType::None;
    engine::Ref<engine::Transform> spawnPos;

    /// The decision for a press, from the phase and the stock.
    static Press Decide(BoostType boost, bool gameActive, bool picked, int held, bool useful);
    /// Acts on a press of the button of `boost` at `from`.
    void BoostButtonPressed(BoostType boost, engine::Transform* from);
    /// Fills and opens the buy panel for myBoost (closes it for a kind without one).
    void Show();
    void ClosePressed();
    /// Buys `count` of myBoost for `price` gems; used at once when that helps the running level.
    void BuyBoostPressed(int count, int price);

    /// A level runs, has a bubble in the launcher and nothing holds play.
    bool IsGameActive() const;
    /// Using `boost` now would change something.
    bool CanAwardBoost(BoostType boost) const;
    /// Why it would not (the empty text for kinds without a reason).
    static std::string GetBlockingReason(BoostType boost);
    static std::string BlockingRow(BoostType boost);
    /// The bubble an in-level kind turns the loaded bubble into; -1 for other kinds.
    static int BubbleOf(BoostType boost);
    /// The shots a booster counts for in the level's report.
    static int ShotWeight(BoostType boost);

    /// Spends nothing: flies the kind's icon onto the loaded bubble, then applies the kind.
    void SpawingBubble(BoostType boost);
    void SpawnMoveToBubble(const std::string& sprite, std::function<void()> onComplete);
    /// The short effect of a pre-level kind (also the level's own free booster and its doubled score).
    void SpawnPreLevelBoost(BoostType boost);
    /// Applies a pre-level kind to the running level (the stock's hand-over at the level start).
    void AwardPreLevelBoost(BoostType boost);

    /// The running level's controller and rules; null when no level runs.
    static GameplayControllerComponent* controller();
    static GameplayController* rules();
    bool IsFlying() const { return flying_; }
    bool IsPanelOpen() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void ApplyInLevel(BoostType boost);
    void PlayApplied(BoostType boost);
    void HoldTouch(bool hold);

    bool inited_ = false;
    bool flying_ = false;
    bool holdsTouch_ = false;
    bool listensToLevel_ = false;
};
