/*
 * Mirrors the rules' dot lists onto two sprite pools, one for the straight part and one for the
 * extender. Sync decides which dots are on and stores their number in shownDots_; Update only
 * changes the scale and alpha of dots that are on. That count links the two: at zero Update puts
 * itself to sleep, and a Sync that shows dots wakes it.
 */
#include "Orbline/Scripts/Gameplay/Scene/AimGuideView.h"

#include <cmath>
#include <string>

#include "Scripts/Art/SpriteNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// Dots are drawn from 32-pixel pictures at 100 pixels per unit.
constexpr float DOT_SCALE = AimGuideView::DOT_SIZE / 0.32f;
// One wave of the pulse runs down the line in this long.
constexpr float PULSE_SECONDS = 0.9f;
}  // namespace

// Grows the pool until `index` exists, so asking for index 3 of an empty pool makes dots 0 to 3.
// New dots start inactive and without a picture, since Apply sets both. The result can be null
// when a pooled object is gone.
engine::SpriteRenderer* AimGuideView::Dot(std::vector<engine::Ref<engine::SpriteRenderer>>& pool, size_t index,
                                          const char* name) {
    while (pool.size() <= index) {
        engine::GameObject* go = engine::GameObject::Create(name + std::to_string(pool.size()), transform());
        go->transform()->SetLocalScale({DOT_SCALE, DOT_SCALE, 1.0f});
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSortingOrder(ORDER);
        go->SetActive(false);
        pool.emplace_back(r);
    }
    return pool[index].get();
}

int AimGuideView::Apply(std::vector<engine::Ref<engine::SpriteRenderer>>& pool,
                        const std::vector<ArrowController::Dot>& dots, bool shown, const char* name) {
    int on = 0;
    // Indices 0 to 9 pick a colour dot; anything else, such as -1 or 10, takes the booster dot.
    const std::string sprite = spriteIndex_ >= 0 && spriteIndex_ < 10
                                   ? std::string(SpriteNames::AIM_DOT_SPRITES[static_cast<size_t>(spriteIndex_)])
                                   : std::string(SpriteNames::AIM_BOOST_DOT);
    for (size_t i = 0; i < dots.size(); ++i) {
        engine::SpriteRenderer* r = Dot(pool, i, name);
        if (r == nullptr) continue;
        const bool active = shown && dots[i].active;
        r->gameObject()->SetActive(active);
        if (!active) continue;
        ++on;
        r->transform()->SetPosition(engine::Vec2{dots[i].position.x, dots[i].position.y});
        if (r->sprite() == nullptr || r->sprite()->name() != sprite) r->SetSprite(sprite);
    }
    // The pool never shrinks: after 12 dots, a guide of 9 leaves 9 to 11 to be switched off here.
    for (size_t i = dots.size(); i < pool.size(); ++i)
        if (pool[i]) pool[i]->gameObject()->SetActive(false);
    return on;
}

bool AimGuideView::AtRest(const ArrowController& guide) const {
    // The size tests let a hidden guide's first Sync through, so the dots are made before they
    // have to be shown.
    return shownDots_ == 0 && dots_.size() >= guide.ArrowParts.size() &&
           extender_.size() >= guide.extenderParts.size();
}

void AimGuideView::Sync(const ArrowController& guide, bool shown) {
    spriteIndex_ = guide.DotSpriteIndex();
    // Hidden and already all off, with every dot made: nothing to lay out.
    if (!shown && AtRest(guide)) return;
    shownDots_ = Apply(dots_, guide.ArrowParts, shown, "Dot") +
                 Apply(extender_, guide.extenderParts, shown && guide.extenderActive, "ExtenderDot");
    if (shownDots_ > 0) WakeUpdate();
}

void AimGuideView::OnEnable() { skipped_.Forget(); }

void AimGuideView::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    auto advance = [this](float d) {
        // Only the fraction is kept: 0.95 plus 0.09 s (0.1 of a wave) gives 0.05. The cosine
        // repeats at every whole phase, so the wrap makes no jump.
        phase_ += d / PULSE_SECONDS;
        phase_ -= std::floor(phase_);
    };
    skipped_.CatchUp(engine::Time::unscaledTimeAsDouble(), dt, advance);
    advance(dt);
    skipped_.Stepped(dt, engine::Time::unscaledTimeAsDouble());
    // The guide is hidden most of a level: no dot to pulse, none to look at, until Sync shows some.
    if (shownDots_ == 0) {
        skipped_.Asleep();
        SleepUpdate();
        return;
    }
    // A bright wave runs from the launcher outwards.
    auto pulse = [this](std::vector<engine::Ref<engine::SpriteRenderer>>& pool, float offset) {
        for (size_t i = 0; i < pool.size(); ++i) {
            engine::SpriteRenderer* r = pool[i].get();
            if (r == nullptr || !r->gameObject()->activeSelf()) continue;
            // Dot i peaks when the phase equals (offset + i) * 0.06, so phase 0.3 peaks at dot 5
            // and a rising phase moves the peak outwards. Scale runs from 0.85 to 1.10 of
            // DOT_SCALE and alpha from 0.75 to 1.
            const float wave = 0.5f + 0.5f * std::cos(6.2831853f * (phase_ - (offset + i) * 0.06f));
            const float s = DOT_SCALE * (0.85f + 0.25f * wave);
            r->transform()->SetLocalScale({s, s, 1.0f});
            r->SetAlpha(0.75f + 0.25f * wave);
        }
    };
    pulse(dots_, 0.0f);
    // The offset carries the numbering on from the first pool, so the wave runs into the extender
    // instead of starting over.
    pulse(extender_, static_cast<float>(dots_.size()));
}

int AimGuideView::ActiveDots() const {
    int n = 0;
    for (const auto& d : dots_) n += d && d->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

int AimGuideView::ActiveExtenderDots() const {
    int n = 0;
    for (const auto& d : extender_) n += d && d->gameObject()->activeSelf() ? 1 : 0;
    return n;
}
