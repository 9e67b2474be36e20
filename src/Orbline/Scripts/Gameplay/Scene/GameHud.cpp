/*
 * Turns the rules' counters into labels, bars and flags, and plays short animations when the level
 * reports a moment. Sync compares the rules with the values last shown and rewrites mostly what
 * differs; Settled makes the same comparisons without writing, so the level can tell when Sync may
 * rest. The score board is ticked on a slower beat than the score label, and its result drives the
 * progress bar and the star flags. Apart from this, LateUpdate fits the top panel to the screen.
 * Pop is the shared scale animation behind most of the moments.
 */
#include "Orbline/Scripts/Gameplay/Scene/GameHud.h"

#include <algorithm>
#include <cmath>

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "ZorvLib/Lib/UI/Screen/ScreenShapeWatch.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

constexpr float ART_HEIGHT = 300.0f;
constexpr const char* FLAG_LIT = "Game/HUD/StarFlag";
constexpr const char* FLAG_EMPTY = "Game/HUD/StarFlagEmpty";

// "12450" as the counter shows it: "12 450".
std::string Grouped(int value) {
    // The sign is set aside so that it does not count as a digit: -1234 becomes "-1 234".
    std::string digits = std::to_string(std::abs(value));
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A space goes in where the digits still to come, this one included, make whole groups of
        // three; the test on i keeps "450" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += ' ';
        out += digits[static_cast<size_t>(i)];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace

std::string GameHud::ShownScore() const { return scoreText ? scoreText->text() : std::string(); }
std::string GameHud::ShownShots() const { return shotsText ? shotsText->text() : std::string(); }
std::string GameHud::ShownBirds() const { return birdsText ? birdsText->text() : std::string(); }
std::string GameHud::ShownLevel() const { return levelText ? levelText->text() : std::string(); }

// A flag with no image in the scene is skipped by Sync and so does not count here, even when its
// star is unlocked.
int GameHud::LitFlags() const {
    int n = 0;
    for (bool on : lit_) n += on ? 1 : 0;
    return n;
}

// Cancels what already runs on the object, then starts at 1.35 times the target and settles back
// to it. Anything else tweened on the same object has to be started after this call.
void GameHud::Pop(engine::GameObject* go, float to, float seconds) {
    if (go == nullptr) return;
    engine::Tween::CancelAll(go);
    go->transform()->SetLocalScale({to * 1.35f, to * 1.35f, 1.0f});
    engine::Tween::Scale(go, {to, to, 1.0f}, seconds).Ease(engine::Ease::BackOut).Unscaled();
}

// Must stay in step with Sync: a value Sync shows but this leaves out could stand still on screen
// while the level rests. A bonus level never settles, nor does a display whose flags were not laid
// yet or whose score is still counting up.
bool GameHud::Settled(const GameplayController& rules) const {
    if (rules.isBonusLevel() || !flagsLaid_ || rules.scoreBoard.prevScore != rules.CurrentScore) return false;
    if (levelText && shownLevel_ != rules.level()) return false;
    if (shownScore_ != rules.CurrentScore || (scoreText && writtenScore_ != shownScore_)) return false;
    // During the level-up hand-over Sync leaves the shots label alone, so a difference there must
    // not keep the display awake.
    if (shotsText && !MapHandOver::UsingLevelUp && shownShots_ != rules.ShotCounter()) return false;
    const std::pair<int, int> birds{rules.CurrentSquirrel, rules.RequiredSquirrel()};
    if (birdsText && (!writtenBirds_ || *writtenBirds_ != birds)) return false;
    return !dragonBar || dragonBar->activeSelf() == rules.isDragonLevel();
}

void GameHud::Sync(GameplayController& rules) {
    const float dt = engine::Time::unscaledDeltaTime();
    // While the level rested the score stood still: its ticks found nothing to show, but they kept their beat.
    skipped_.CatchUp(engine::Time::unscaledTimeAsDouble(), dt, [this](float d) {
        tickTimer_ -= d;
        if (tickTimer_ <= 0.0f) tickTimer_ = SCORE_TICK;
    });
    skipped_.Stepped(dt, engine::Time::unscaledTimeAsDouble());
    if (levelText && shownLevel_ != rules.level()) {
        shownLevel_ = rules.level();
        // A bonus level has no number of its own on the map.
        levelText->SetText(rules.isBonusLevel() ? std::string()
                                                : TextStrings::Get(Localization::rowIds::ID_LEVEL) + " " +
                                                      std::to_string(rules.level()));
    }
    // The score counts up to the rules' score, quickly for big jumps.
    targetScore_ = rules.CurrentScore;
    // The negative start value means that no score was shown yet, so the first Sync takes the
    // score as it is instead of counting up from zero.
    if (shownScore_ < 0) shownScore_ = targetScore_;
    if (shownScore_ != targetScore_) {
        const int gap = targetScore_ - shownScore_;
        // A sixth of the gap per Sync, at least 1: a gap of 600 moves by 100, then 500 moves by
        // 83, and below 12 the steps are single points. Without the minimum the integer division
        // would stall at gaps under 6.
        const int step = std::max(1, std::abs(gap) / 6);
        shownScore_ += gap > 0 ? std::min(step, gap) : -std::min(step, -gap);
    }
    // The labels are written only when their numbers move: nothing else writes them, and an idle level would
    // otherwise format the same texts every frame.
    if (scoreText && writtenScore_ != shownScore_) {
        writtenScore_ = shownScore_;
        scoreText->SetText(Grouped(shownScore_));
    }

    tickTimer_ -= dt;
    // The first Sync ticks at once whatever the timer says, so the flags do not stand unplaced
    // until the next beat.
    if (tickTimer_ <= 0.0f || !flagsLaid_) {
        tickTimer_ = SCORE_TICK;
        std::array<bool, 3> newlyLit{};
        GameplayScoreBoard& board = rules.scoreBoard;
        board.Tick(rules.CurrentScore, &newlyLit);
        if (progressFill) progressFill->SetFillAmount(board.progress);
        for (size_t i = 0; i < starFlags.size(); ++i) {
            engine::Image* flag = starFlags[i].get();
            if (flag == nullptr) continue;
            if (auto* rt = flag->rectTransform()) {
                // Maps the board's range onto the bar: a flag halfway to STAR_X_POS_END lands at
                // 280 of 560 units. The height set in the scene is kept.
                const float x = board.flagX[i] / GameplayScoreBoard::STAR_X_POS_END * BAR_WIDTH;
                rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
            }
            // On the first pass the picture is set even when the flag is unlit, since lit_ starts
            // as false and would show no difference.
            if (board.starsUnlocked[i] != lit_[i] || !flagsLaid_) {
                lit_[i] = board.starsUnlocked[i];
                flag->SetSprite(lit_[i] ? FLAG_LIT : FLAG_EMPTY);
                if (newlyLit[i]) Pop(flag->gameObject(), 1.0f, 0.35f);
            }
        }
        // Set after the loop, because the loop reads it for all three flags.
        flagsLaid_ = true;
    }

    if (shotsText) {
        if (rules.isBonusLevel()) {
            shotsText->SetText("\xE2\x88\x9E");
        } else if (!MapHandOver::UsingLevelUp) {
            const int shots = rules.ShotCounter();
            if (shots != shownShots_) {
                // The counter starts at -1, so the first number appears without a pop; later
                // changes, up or down, get one.
                if (shownShots_ >= 0 && shotCounter) Pop(shotsText->gameObject(), 1.0f, 0.25f);
                shownShots_ = shots;
                shotsText->SetText(std::to_string(shots));
                // Seven or fewer: the counter turns warm to warn.
                shotsText->SetColor(shots <= 7 ? engine::Color::FromBytes(0xFF, 0xE0, 0x66) : engine::Color::white());
            }
        }
    }
    if (birdsText) {
        const std::pair<int, int> birds{rules.CurrentSquirrel, rules.RequiredSquirrel()};
        // The optional is empty at first, so even 0/0 gets written once.
        if (!writtenBirds_ || *writtenBirds_ != birds) {
            writtenBirds_ = birds;
            birdsText->SetText(std::to_string(birds.first) + "/" + std::to_string(birds.second));
        }
    }
    if (dragonBar) {
        dragonBar->SetActive(rules.isDragonLevel());
        if (dragonBarFill && rules.isDragonLevel()) dragonBarFill->SetFillAmount(rules.DragonBarFill());
    }
}

// Sizes the top panel in canvas units and lays its art and filler to match. Runs each frame until
// a fit succeeds, then returns early while screen and scale hold.
void GameHud::FitTopPanel() {
    if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>();
    engine::Canvas* canvas = canvas_.get();
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    // The fit follows the screen and the canvas's scale alone: while they hold, the last fit stands.
    const float scaleNow = canvas != nullptr ? canvas->rootCanvas()->scaleFactor() : 0.0f;
    if (fitted_ && screen.width == fittedScreen_.width && screen.height == fittedScreen_.height &&
        scaleNow == fittedScale_) {
        return;
    }
    // Cleared before the early returns below, so a missing panel or canvas leaves the display
    // unfitted and LateUpdate awake to try again.
    fitted_ = false;
    if (canvas != nullptr) {
        if (auto* scaler = canvas->rootCanvas()->GetComponent<engine::CanvasScaler>())
            scaler->SetMatchWidthOrHeight(GameSceneLayout::CanvasMatch(screen.width, screen.height));
    }
    if (!topPanel || canvas == nullptr) return;
    // Read again because the new match may have changed the scale.
    const float scale = canvas->rootCanvas()->scaleFactor();
    // Keeps a zero scale out of the division below; written this way it turns away a NaN too.
    if (!(scale > 0.0f)) return;
    // From pixels to canvas units: 1920 pixels at a scale of 1.5 are 1280 units.
    const float canvasHeight = static_cast<float>(screen.height) / scale;
    const float height = GameSceneLayout::TopPanelShare(screen.width, screen.height) * canvasHeight;
    topPanel->SetSizeDelta({topPanel->sizeDelta().x, height});
    ScreenShapeWatch::Changed();  // what keeps to the panel's height (the bonus panel) follows it now
    // The edge lies at 258 of the art's 300 units, so the art is shifted by -42 and that much
    // hangs below the panel's edge.
    const float edge = ART_HEIGHT * PANEL_EDGE_SHARE;
    if (topPanelArt) topPanelArt->SetAnchoredPosition({0.0f, edge - ART_HEIGHT});
    if (topFiller) {
        // The filler takes the height the art does not cover plus 40 units of overlap: a panel of
        // 400 gets 400 - 258 + 40 = 182. At 258 or less it is hidden.
        const float fill = std::max(0.0f, height - edge + 40.0f);
        topFiller->SetSizeDelta({topFiller->sizeDelta().x, fill});
        topFiller->gameObject()->SetActive(height > edge);
    }
    fitted_ = true;
    fittedScreen_ = screen;
    fittedScale_ = scale;
}

void GameHud::LateUpdate() {
    FitTopPanel();
    // Fitted, the panel follows the screen and the canvas's scale alone, which change only with the screen's shape.
    if (fitted_ && ScreenShapeWatch::Sleepable(this)) engine::World::SleepLateUpdate(this);
}

void GameHud::ShowReadyGo() {
    if (!readyGoText) return;
    engine::GameObject* go = readyGoText->gameObject();
    go->SetActive(true);
    readyGoText->SetText(TextStrings::Get(Localization::rowIds::ID_READY));
    // An earlier run ends with the banner faded to zero, so the alpha is restored before it shows
    // again.
    readyGoText->SetAlpha(1.0f);
    Pop(go, 1.0f, 0.35f);
    engine::Ref<GameHud> self = this;
    // Placed after Pop, which cancels what runs on this object. "Go!" follows at 0.6 s, starts to
    // fade at 1.05 s and is switched off at 1.4 s.
    engine::Tween::DelayedCall(go, 0.6f, [self] {
        if (!self || !self->readyGoText) return;
        engine::GameObject* banner = self->readyGoText->gameObject();
        self->readyGoText->SetText(TextStrings::Get(Localization::rowIds::ID_GO));
        self->Pop(banner, 1.1f, 0.3f);
        engine::Tween::Alpha(self->readyGoText.get(), 0.0f, 0.35f).Delay(0.45f).Unscaled().OnComplete([self] {
            if (self && self->readyGoText) self->readyGoText->gameObject()->SetActive(false);
        });
    }, true);
}

// Passing false leaves the top panel as it is; it does not hide it.
void GameHud::ShowPlayPanels(bool topPanelToo) {
    if (topPanelToo && topPanel) {
        topPanel->gameObject()->SetActive(true);
        if (topPanelGroup) {
            topPanelGroup->SetAlpha(0.0f);
            engine::Tween::Alpha(topPanelGroup.get(), 1.0f, 0.3f).Unscaled();
        }
    }
    if (launcherBalls) launcherBalls->SetActive(true);
    if (shotCounter) {
        shotCounter->SetActive(true);
        Pop(shotCounter.get(), 1.0f, 0.35f);
    }
}

// Only the sign of delta matters, not its size. Each call builds a text of its own, so bubbles in
// quick succession do not disturb one another.
void GameHud::ShowShotsText(int delta) {
    if (!subTextRoot) return;
    engine::RectTransform* rt = UiBuilder::Rect("ShotsText", subTextRoot.get(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0.0f, 0.0f}, {220.0f, 110.0f});
    engine::Text* t = UiBuilder::AddText(rt->gameObject(), delta > 0 ? "+1" : "-1", UiBuilder::TITLE_FONT, 84,
                                         delta > 0 ? engine::Color::FromBytes(0x7C, 0xF0, 0x5A)
                                                   : engine::Color::FromBytes(0xFF, 0x5A, 0x4E),
                                         engine::TextAnchor::MiddleCenter, 6.0f);
    engine::Tween::MoveAnchored(rt->gameObject(), {0.0f, -120.0f}, 0.9f).Ease(engine::Ease::QuadOut);
    engine::Tween::Alpha(t, 0.0f, 0.4f).Delay(0.5f);
    // The slide and the fade both last until 0.9 s, so the object goes only after they are done.
    engine::Object::Destroy(rt->gameObject(), 1.0f);
}

void GameHud::ShowThirdSlot() {
    if (!thirdSlotFrame) return;
    thirdSlotFrame->SetActive(true);
    // The frame's own scale is the target, so a frame laid out at 0.8 starts at 1.08 and returns
    // to 0.8.
    Pop(thirdSlotFrame.get(), thirdSlotFrame->transform()->localScale().x, 0.4f);
}

void GameHud::ShowMultiplier() {
    if (!multiplierBadge) return;
    multiplierBadge->SetActive(true);
    Pop(multiplierBadge.get(), 1.0f, 0.4f);
}

void GameHud::BirdLanded() {
    if (birdsIcon) Pop(birdsIcon->gameObject(), 1.0f, 0.3f);
}

void GameHud::SetBottomBar(bool interactable) {
    if (bottomBar) bottomBar->SetInteractable(interactable);
}

void GameHud::HideLauncherBalls() {
    if (launcherBalls) launcherBalls->SetActive(false);
}

// Shrinks the counter to nothing but leaves it active; the Pop in ShowPlayPanels cancels this and
// brings the scale back.
void GameHud::CloseShotCounter() {
    if (!shotCounter) return;
    engine::GameObject* go = shotCounter.get();
    engine::Tween::CancelAll(go);
    engine::Tween::Scale(go, {0.0f, 0.0f, 1.0f}, 0.25f).Ease(engine::Ease::BackIn).Unscaled();
}

void GameHud::Toast(const std::string& rowId, int argument, float seconds) {
    if (rowId.empty()) return;
    const auto id = Localization::Instance().ParseRowId(rowId);
    if (!id) {
        ZorvLog::Warn("GameHud: no text row " + rowId + " for a toast");
        return;
    }
    // Since -1 stands for "no argument", it cannot itself be shown as a number.
    const std::string text = argument == -1 ? TextStrings::Get(*id) : TextStrings::GetFmt(*id, argument);
    // The shared toast is preferred; the panel below serves only when there is none.
    if (ZorvToast::HasInstance()) {
        ZorvToast::Instance()->Show(text, seconds);
        return;
    }
    if (!toastPanel || !toastText) return;
    toastText->SetText(text);
    toastPanel->SetActive(true);
    // Without this the earlier timer would close the new notice: with 2 s toasts at 0 and 1.5 s,
    // the second would vanish at 2 s instead of 3.5 s.
    if (toastTween_ != 0) engine::Tween::Cancel(toastTween_);
    engine::Ref<GameHud> self = this;
    toastTween_ = engine::Tween::DelayedCall(toastPanel.get(), seconds, [self] {
        if (self && self->toastPanel) self->toastPanel->SetActive(false);
    }, true);
}
