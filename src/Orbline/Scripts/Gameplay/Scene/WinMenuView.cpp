/*
 * Fills and opens the win menu, then plays its star and life animations when asked. Open hides all
 * stars, and each FlyStar call brings one back, so Open has to come first. The star's path is run
 * by its own MovingQueue, while its size and landing sound are separate tweens on the same object.
 * The buttons only pass the player's choice to GameSceneController.
 */
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// Puts a space wherever the number of characters left is a multiple of three: 1234567 has 7, so
// spaces go in before positions 1 and 4, giving 1 234 567. The count includes every character, so
// the value should be zero or more.
std::string Grouped(int value) {
    std::string digits = std::to_string(value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ' ';
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

}  // namespace

void WinMenuView::Awake() {
    // The controller is looked up at the press, not kept, so a press without one does nothing.
    if (nextButton) nextButton->onClick.Add(this, [] {
        if (GameSceneController::HasInstance()) GameSceneController::Instance()->NextLevel();
    });
    if (homeButton) homeButton->onClick.Add(this, [] {
        if (GameSceneController::HasInstance()) GameSceneController::Instance()->CloseWinMenu();
    });
}

void WinMenuView::Open(int stars, int score, int highScore) {
    stars_ = stars;
    starsShown_ = 0;
    for (const auto& star : StarDisplay)
        if (star) star->gameObject()->SetActive(false);
    if (txtWinScore) txtWinScore->SetText(Grouped(score));
    if (txtWinHighScore)
        txtWinHighScore->SetText(TextStrings::Get(Localization::rowIds::ID_HIGH_SCORE) + ": " + Grouped(highScore));
    if (titleText) titleText->SetText(TextStrings::Get(Localization::rowIds::ID_LEVEL_COMPLETED));
    gameObject()->SetActive(true);
    if (tweener) tweener->Show();
    if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneOpen();
}

// An index outside StarDisplay or an empty slot is ignored and not counted in starsShown_.
void WinMenuView::FlyStar(int index) {
    if (index < 0 || index >= static_cast<int>(StarDisplay.size())) return;
    MovingQueue* star = StarDisplay[static_cast<size_t>(index)].get();
    if (star == nullptr) return;
    star->gameObject()->SetActive(true);
    star->transform()->SetLocalPosition(engine::Vec3{0.0f, STAR_START_Y, 0.0f});
    star->transform()->SetLocalScale({1.8f, 1.8f, 1.0f});
    // This tween outlives the moveToLocal call below, which stops step sequences but not tweens.
    engine::Tween::Scale(star->gameObject(), {1.0f, 1.0f, 1.0f}, STAR_FLIGHT).Ease(engine::Ease::QuadIn);
    engine::Ref<WinMenuView> self = this;
    // The star lands on its parent's origin. The sideways bend depends on the index: star 0 swings
    // by -STAR_ARC, star 1 flies straight and star 2 swings by +STAR_ARC, each scaled by the arc
    // weight.
    star->moveToLocal(engine::Vec3{0.0f, 0.0f, 0.0f}, STAR_FLIGHT,
                      engine::Vec3{STAR_ARC * static_cast<float>(index) - STAR_ARC, 0.0f, 0.0f});
    ++starsShown_;
    // The delay equals the flight time, so the pop sounds as the star lands.
    engine::Tween::DelayedCall(star->gameObject(), STAR_FLIGHT, [] {
        if (BaseManager::HasInstance()) {
            BaseManager* sfx = BaseManager::Instance();
            sfx->CreatePlayAudioObject(sfx->PopClip(), 0.9f);
        }
    });
}

// The completion is called on both paths: at once when there is no icon or the menu is not on
// screen, otherwise after the flight.
void WinMenuView::LifeFlight(std::function<void()> done) {
    if (!lifeIcon || !gameObject()->activeInHierarchy()) {
        if (done) done();
        return;
    }
    engine::GameObject* icon = lifeIcon.get();
    icon->SetActive(true);
    auto* rt = engine::RectTransform::Of(icon);
    // The resting place is remembered so that the icon can be put back after the flight; otherwise
    // a second flight would start 900 units higher.
    const engine::Vec2 home = rt != nullptr ? rt->anchoredPosition() : engine::Vec2{};
    icon->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    // Growing takes 0.3 s and the flight starts at 0.45 s, so the icon rests at full size for 0.15
    // s and the whole sequence lasts 1.15 s.
    engine::Tween::Scale(icon, {1.0f, 1.0f, 1.0f}, 0.3f).Ease(engine::Ease::BackOut);
    // Up and away to the lives counter at the top of the screen.
    engine::Tween::MoveAnchored(icon, {home.x, home.y + 900.0f}, 0.7f)
        .Delay(0.45f)
        .Ease(engine::Ease::QuadIn)
        .OnComplete([icon = engine::Ref<engine::GameObject>(icon), home, done] {
            // The icon is hidden before it is moved back, so the jump home is not seen. The sound
            // and the completion stand outside this test and don't depend on the icon still
            // existing.
            if (icon) {
                icon->SetActive(false);
                if (auto* r = engine::RectTransform::Of(icon.get())) r->SetAnchoredPosition(home);
            }
            if (BaseManager::HasInstance()) {
                BaseManager* sfx = BaseManager::Instance();
                sfx->CreatePlayAudioObject(sfx->fullLife, 0.7f);
            }
            if (done) done();
        });
}
