#pragma once
// The level's heads-up display: the top panel (the level, the score with its star bar, the birds freed of the
// birds required, the shots left), the dragon bar of dragon levels, the ready-go banner, the "+1" and "-1" of
// the shot-count bubbles, the double-score badge, the bottom bar with the pause button, and the launcher's
// decoration. It reads the rules every frame the level steps (Sync) and plays the moments the rules report.
//
// The top panel is as tall as the screen needs for its lower edge to lie on the board's ceiling line.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "Orbline/Scripts/Gameplay/Scene/SkippedFrames.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GameplayController;

class GameHud : public engine::Component {
public:
    /// The top panel art's lower edge, as a share of its height (the studs hang below it).
    static constexpr float PANEL_EDGE_SHARE = 0.86f;
    /// Seconds of real time between two looks of the score board at the score.
    static constexpr float SCORE_TICK = 0.05f;
    /// Width of the score bar in canvas units (the board's flag positions run over 0 .. STAR_X_POS_END).
    static constexpr float BAR_WIDTH = 560.0f;

    // Scene references.
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::CanvasGroup> topPanelGroup;
    engine::Ref<engine::RectTransform> topPanelArt;
    engine::Ref<engine::RectTransform> topFiller;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Image> progressFill;
    std::array<engine::Ref<engine::Image>, 3> starFlags;
    engine::Ref<engine::Text> birdsText;
    engine::Ref<engine::Image> birdsIcon;
    engine::Ref<engine::GameObject> shotCounter;
    engine::Ref<engine::Text> shotsText;
    engine::Ref<engine::GameObject> dragonBar;
    engine::Ref<engine::Image> dragonBarFill;
    engine::Ref<engine::Text> readyGoText;
    engine::Ref<engine::RectTransform> subTextRoot;
    engine::Ref<engine::GameObject> multiplierBadge;
    engine::Ref<engine::CanvasGroup> bottomBar;
    engine::Ref<engine::GameObject> launcherBalls;
    engine::Ref<engine::GameObject> thirdSlotFrame;
    engine::Ref<engine::GameObject> toastPanel;
    engine::Ref<engine::Text> toastText;

    /// Reads the rules' counters (every frame the level steps).
    void Sync(GameplayController& rules);
    /// Sync would show nothing new: every number shown is the rules' and the score board has ticked it.
    bool Settled(const GameplayController& rules) const;
    /// The level rests after this frame's Sync: the next Sync first takes up the frames in between.
    void Rest() { skipped_.Asleep(); }
    /// "Ready", then "Go!".
    void ShowReadyGo();
    /// The panels of play appear: the top panel (unless a bonus level), the launcher's decoration, the shots.
    void ShowPlayPanels(bool topPanelToo);
    /// A "+1" (1) or "-1" (-1) rising from the shot counter.
    void ShowShotsText(int delta);
    void ShowThirdSlot();
    void ShowMultiplier();
    void BirdLanded();
    void SetBottomBar(bool interactable);
    void HideLauncherBalls();
    void CloseShotCounter();
    /// A short notice: the text of row `rowId` (with `argument` for {0} when it is not -1) for `seconds`.
    void Toast(const std::string& rowId, int argument, float seconds);

    /// What the display shows now (tests).
    std::string ShownScore() const;
    std::string ShownShots() const;
    std::string ShownBirds() const;
    std::string ShownLevel() const;
    int LitFlags() const;

protected:
    void LateUpdate() override;

private:
    void FitTopPanel();
    void Pop(engine::GameObject* go, float to, float seconds);

    engine::Ref<engine::Canvas> canvas_;
    // The screen and canvas scale the top panel was last fitted to.
    bool fitted_ = false;
    Zorv::ZorvUILib::ScreenSize fittedScreen_;
    float fittedScale_ = 0.0f;
    int shownScore_ = -1;
    std::optional<int> writtenScore_;                 // what the score label holds
    std::optional<std::pair<int, int>> writtenBirds_;  // what the birds label holds
    int targetScore_ = 0;
    float tickTimer_ = 0.0f;
    SkippedFrames skipped_;  // the frames the level rested through, for the score board's tick
    int shownShots_ = -1;
    int shownLevel_ = -1;
    int toastTween_ = 0;
    bool flagsLaid_ = false;
    std::array<bool, 3> lit_{};
};
