/*
 * Sends a row of UI pictures from the launcher's screen point to the counter and reports each
 * landing. ShowEffect starts the Flights coroutine, which fixes the path and the flight time once,
 * then launches one picture, waits min_delay and launches the next. When a picture's tween ends,
 * the picture is destroyed and OnFinishTween plays the burst and the sound and runs the callback.
 * Overlapping calls share only the tweeners list and the arrivals count.
 */
#include "Orbline/Scripts/Gameplay/Scene/BonusBubbleEffect.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Tween/TweenPosition.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float PICTURE_SIZE = 90.0f;
}  // namespace

// Counts running tweens only, so a picture Flights has yet to launch is left out. The result can
// be 0 between two launches when a flight is shorter than min_delay.
int BonusBubbleEffect::flying() const {
    int n = 0;
    for (const auto& t : tweeners) n += t && t->isTweening ? 1 : 0;
    return n;
}

engine::Vec3 BonusBubbleEffect::Local(engine::Vec3 screen) const { return transform()->InverseTransformPoint(screen); }

void BonusBubbleEffect::ShowEffect(int count, std::function<void()> callback) {
    if (count <= 0) return;
    StartSteps(Flights(count, std::move(callback)));
}

engine::Steps BonusBubbleEffect::Flights(int count, std::function<void()> callback) {
    // Points are taken once, at the start.
    engine::Vec3 from{0.0f, 0.0f, 0.0f};
    if (startPosition) {
        if (engine::Camera* camera = engine::Camera::main()) from = camera->WorldToScreenPoint(startPosition->position());
    }
    // With no end object the pictures stay at their start point, but they still arrive and run the
    // callback.
    const engine::Vec3 to = endPosition ? endPosition->position() : from;
    const std::vector<engine::Vec3> points{Local(from), Local(to)};
    // More pictures fly faster: with the default times 5 of them take 1.5 - 0.15 * 5 = 0.75 s
    // each, and from 10 on the 0.05 s floor applies.
    const float flight = std::max(0.05f, duration - min_delay * static_cast<float>(count));
    // Earlier pictures took their tween components with them, so their empty references are
    // dropped here and the list does not grow from call to call.
    std::erase_if(tweeners, [](const engine::Ref<TweenPosition>& t) { return !t; });
    engine::Ref<BonusBubbleEffect> self = this;
    for (int k = 0; k < count; ++k) {
        engine::RectTransform* rt = UiBuilder::Rect("PlusBall", transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                    {PICTURE_SIZE, PICTURE_SIZE});
        auto* image = UiBuilder::AddImage(rt->gameObject(), pictures.empty() ? "" : pictures[static_cast<size_t>(k) % pictures.size()],
                                          engine::Color::white(), false);
        image->SetRaycastTarget(false);
        auto* mover = rt->gameObject()->AddComponent<TweenPosition>();
        // Across in a straight line, up in an arc that rises early: the bubbles swing up to the counter.
        mover->animCurveX = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        mover->animCurveY = engine::Curve::FromPoints({{0.0f, 0.0f}, {0.45f, 0.78f}, {1.0f, 1.0f}}, engine::CurveMode::Smooth);
        tweeners.emplace_back(mover);
        engine::Ref<engine::GameObject> picture = rt->gameObject();
        // Each tween holds its own copy of the callback, and the references are tested because the
        // picture or this component may be gone when it ends.
        mover->Tween(points, flight, [self, picture, callback] {
            if (picture) engine::Object::Destroy(picture.get());
            if (self) self->OnFinishTween(callback);
        });
        co_await engine::Seconds{min_delay};
    }
}

void BonusBubbleEffect::OnFinishTween(std::function<void()> callback) {
    ++arrivals;
    if (endPosition) {
        // The burst: a sparkle that swells and fades over the counter.
        engine::RectTransform* rt = UiBuilder::Rect("Burst", transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {160.0f, 160.0f});
        rt->SetPosition(engine::Vec2{endPosition->position().x, endPosition->position().y});
        auto* image = UiBuilder::AddImage(rt->gameObject(), "Effects/Sparkle", engine::Color::white(), false);
        image->SetRaycastTarget(false);
        rt->SetLocalScale({0.3f, 0.3f, 1.0f});
        engine::Tween::Scale(rt->gameObject(), {1.4f, 1.4f, 1.0f}, 0.35f).Ease(engine::Ease::QuadOut);
        engine::Tween::Alpha(image, 0.0f, 0.35f);
        // Removal waits until both 0.35 s tweens are over.
        engine::Object::Destroy(rt->gameObject(), 0.4f);
    }
    if (BaseManager::HasInstance()) {
        BaseManager* sfx = BaseManager::Instance();
        sfx->CreatePlayAudioObject(sfx->boostAdded, 0.6f);
    }
    if (callback) callback();
}
