/*
 * Builds a loading screen entirely in code, with a progress bar and three bubbles to tap while
 * waiting. Awake creates the objects once; after that Update advances `progress` and ShowProgress
 * turns it into the width of the fill. Taps take a separate path through Bounce and don't affect
 * the progress. All motion runs on unscaled time, so it goes on while the game's time scale is
 * zero.
 */
#include "Scenes/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The layout, in the units of a 540×960 screen.
constexpr float REFERENCE_WIDTH = 540.0f;
constexpr float REFERENCE_HEIGHT = 960.0f;
// 540 * 2 / 3 = 360 units wide; the height below is 960 / 40 = 24.
constexpr float BAR_WIDTH = REFERENCE_WIDTH * 2.0f / 3.0f;
constexpr float BAR_HEIGHT = REFERENCE_HEIGHT / 40.0f;
constexpr float BAR_TOP_FROM_BOTTOM = 0.4f;  // of the screen height
constexpr float BAR_INSET = 2.0f;
constexpr float BUBBLE_SIZE = 60.0f;
constexpr float BUBBLE_SPACING = 90.0f;
constexpr float BUBBLES_ABOVE_CENTRE = 60.0f;
constexpr float BOB_HEIGHT = 9.0f;
constexpr float BOB_SECONDS = 0.4f;
constexpr float BOUNCE_SCALE = 1.3f;
constexpr float BOUNCE_SECONDS = 0.12f;
const char* const BUBBLE_SPRITES[3] = {"Bubbles/Red", "Bubbles/Green", "Bubbles/Blue"};
const char* const BUBBLE_NAMES[3] = {"RedBubble", "GreenBubble", "BlueBubble"};

// Creates the object with a RectTransform from the start, so it can be laid out straight away.
engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>(name, parent));
}

// An image without a sprite, used as a plain coloured rectangle that ignores taps.
engine::Image* Fill(engine::RectTransform* rt, engine::Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void LoadingScreen::Awake() { Build(); }

// The three colours are read here once, so changing them later doesn't recolour the screen.
void LoadingScreen::Build() {
    gameObject()->AddComponent<engine::Canvas>();
    auto* scaler = gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    scaler->SetMatchWidthOrHeight(0.5f);
    engine::Transform* root = transform();

    engine::RectTransform* back = Rect("Background", root);
    back->SetAnchors({0, 0}, {1, 1});
    back->SetSizeDelta({0, 0});
    Fill(back, background);

    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* bubble = Rect(BUBBLE_NAMES[i], root);
        bubble->SetSizeDelta({BUBBLE_SIZE, BUBBLE_SIZE});
        // Gives x = -90, 0 and 90 for the three bubbles.
        bubble->SetAnchoredPosition({(i - 1) * BUBBLE_SPACING, BUBBLES_ABOVE_CENTRE});
        auto* image = bubble->gameObject()->AddComponent<engine::Image>();
        image->SetSprite(BUBBLE_SPRITES[i]);
        image->SetPreserveAspect(true);
        auto* button = bubble->gameObject()->AddComponent<engine::Button>();
        // Bounce is the only response to a tap, so the button's own transition is off.
        button->SetTransition(engine::Transition::None);
        engine::Ref<engine::RectTransform> target = bubble;
        button->onClick.Add(this, [this, target, i] {
            if (target) Bounce(target.get(), i);
        });
        // The middle one bobs so the screen reads as alive, on real time like everything here.
        if (i == 1) {
            engine::Tween::MoveAnchored(bubble->gameObject(), {0, BUBBLES_ABOVE_CENTRE + BOB_HEIGHT}, BOB_SECONDS)
                .Ease(engine::Ease::SineInOut)
                .Unscaled()
                .Repeat(-1, true);
        }
    }

    engine::RectTransform* bar = Rect("Bar", root);
    // Both anchors are one point at 40% of the height, and the pivot is the top edge: on a
    // 960-unit screen the bar covers 384 down to 360.
    bar->SetAnchors({0.5f, BAR_TOP_FROM_BOTTOM}, {0.5f, BAR_TOP_FROM_BOTTOM});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetSizeDelta({BAR_WIDTH, BAR_HEIGHT});
    bar->SetAnchoredPosition({0, 0});
    Fill(bar, barBack);
    bar_ = bar;

    engine::RectTransform* fill = Rect("Fill", bar);
    Fill(fill, barFill);
    fill_ = fill;
    // Needs fill_ to be set, as it returns early without it. Called here so the bar needn't wait
    // for the first Update.
    ShowProgress();
}

void LoadingScreen::Update() {
    // With fillSeconds at 2, a frame of 0.5 seconds adds 0.25. At zero or less nothing is added,
    // which avoids the division and leaves `progress` to whoever sets it.
    if (fillSeconds > 0.0f) progress = std::min(1.0f, progress + engine::Time::unscaledDeltaTime() / fillSeconds);
    ShowProgress();
}

void LoadingScreen::ShowProgress() {
    engine::RectTransform* fill = fill_.get();
    if (fill == nullptr) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Skips the layout when the shown value hasn't changed.
    if (p == shown_) return;
    shown_ = p;
    // The fill grows from the left inside the bar's inset: (bar - 2 insets) × progress wide.
    fill->gameObject()->SetActive(p > 0.0f);
    // At half progress this is (360 - 4) * 0.5 = 178, so the fill runs from 2 to 180; when full it
    // ends at 358, 2 short of the bar's edge.
    const float inner = (BAR_WIDTH - 2.0f * BAR_INSET) * p;
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetOffsets({BAR_INSET, BAR_INSET}, {BAR_INSET + inner, -BAR_INSET});
}

// `index` must be 0 to 2, the bubble's place in the row, as it picks the stored tween id.
void LoadingScreen::Bounce(engine::RectTransform* bubble, int index) {
    ++taps_;
    // A new tap restarts the bounce (the bob of the middle bubble goes on).
    engine::Tween::Cancel(bounceIds_[index]);
    // Without the reset, a tap in mid-bounce would start from a swollen size and return to that
    // instead of 1.
    bubble->SetLocalScale({1, 1, 1});
    // Two passes of 0.12 seconds, out to 1.3 and back. The id is kept so the next tap can cancel
    // just this tween.
    bounceIds_[index] = engine::Tween::Scale(bubble->gameObject(), {BOUNCE_SCALE, BOUNCE_SCALE, 1}, BOUNCE_SECONDS)
                            .Ease(engine::Ease::QuadOut)
                            .Unscaled()
                            .Repeat(2, true);
}
