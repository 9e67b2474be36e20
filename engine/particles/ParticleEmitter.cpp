/*
 * Simulates particles in emitter time. Each Update first ages and moves the living ones, then
 * works out which slice of the emission timeline the step covered and births what the rate and the
 * bursts owe for it; Draw later applies the over-life curves without changing any state. The slice
 * runs from the old time_ to the new one, less the start delay, so Play has to reset the clock and
 * the rate's remainder together.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

// random_ reads settings_, which works because settings_ is declared, and so initialised, first.
ParticleEmitter::ParticleEmitter(ParticleEmitterSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed != 0 ? settings_.seed : Random::Engine()()) {}

float ParticleEmitter::Range(float lo, float hi) {
    // Equal, reversed or NaN bounds give lo without drawing a number; the distribution requires
    // ordered bounds.
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleEmitter::Play() {
    emitting_ = true;
    paused_ = false;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    // The limit is checked before each birth, so births beyond it are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, settings_.maxParticles); ++i) {
        Spawn();
    }
}

void ParticleEmitter::Spawn() {
    Particle p;
    const float base = std::atan2(settings_.direction.y, settings_.direction.x);
    // Half the cone on either side of the direction: a spread of 90 gives -45 to 45 degrees around
    // it.
    const float half = std::clamp(settings_.spread, 0.0f, 360.0f) * 0.5f * kDegToRad;
    const float angle = base + Range(-half, half);
    const float speed = Range(settings_.speedMin, settings_.speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    Vec2 origin = settings_.worldSpace ? position_ : Vec2{};
    if (settings_.radius > 0.0f) {
        // Uniform over the disc, not bunched at its centre.
        const float r = settings_.radius * std::sqrt(Range(0.0f, 1.0f));
        const float a = Range(0.0f, 2.0f * kPi);
        origin = origin + Vec2{std::cos(a) * r, std::sin(a) * r};
    }
    p.position = origin;
    p.rotation = Range(settings_.rotationMin, settings_.rotationMax);
    p.spin = Range(settings_.spinMin, settings_.spinMax);
    // Kept above zero because Draw divides age by it.
    p.lifetime = std::max(1e-3f, Range(settings_.lifetimeMin, settings_.lifetimeMax));
    p.size = Range(settings_.sizeMin, settings_.sizeMax);
    p.color = settings_.startColor;
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
    // Stops at 0 so that a long step halts a particle instead of reversing it. Drag 2 over 0.1 s
    // keeps 0.8 of the velocity.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings_.gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleEmitter::Update(float scaledDelta, float unscaledDelta) {
    const float dt = settings_.unscaledTime ? unscaledDelta : scaledDelta;
    if (paused_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    // Runs before any birth, so new particles are first drawn at age 0, and before the emitting_
    // check, so the living ones carry on after Stop.
    Simulate(dt);
    if (!emitting_) return;

    const bool firstUpdate = time_ <= 0.0f;  // a burst at the very start belongs to the first update
    const float before = time_ - settings_.startDelay;
    time_ += dt;
    const float now = time_ - settings_.startDelay;
    if (now < 0.0f) return;
    const float duration = std::max(1e-3f, settings_.duration);
    // Cuts the delay out of the slice: with a delay of 1 s, a step from 0.9 to 1.1 pays the rate
    // for 0.1 s only.
    const float from = std::max(0.0f, before);
    const float to = settings_.looping ? now : std::min(now, duration);

    rateCarry_ += std::max(0.0f, to - from) * std::max(0.0f, settings_.rate);
    // Only whole particles are born and the fraction waits. At 10 per second and steps of 0.016 s,
    // the seventh update reaches 1.12, births one and keeps 0.12.
    const int owed = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(owed);
    Emit(owed);

    // Bursts, by the cycle they fall in; each repetition fires once per cycle.
    const int firstCycle = static_cast<int>(std::floor(from / duration));
    const int lastCycle = settings_.looping ? static_cast<int>(std::floor(to / duration)) : 0;
    // At most 64 cycles are handled per update, which bounds the work when a step is huge compared
    // with the duration.
    for (int cycle = firstCycle; cycle <= lastCycle && cycle - firstCycle < 64; ++cycle) {
        for (const auto& burst : settings_.bursts) {
            for (int k = 0; k < std::max(1, burst.cycles); ++k) {
                const float at = cycle * duration + burst.time + k * std::max(0.0f, burst.interval);
                // The slice excludes its start and includes its end, so a burst on the border of
                // two updates fires once. The first update includes its start too; otherwise a
                // burst at time 0 without a delay would never fire.
                const bool passed = at <= to && (at > before || (firstUpdate && at >= before));
                if (passed && at < (cycle + 1) * duration + 1e-6f) Emit(burst.count);
            }
        }
    }
    // Set after the births, so the last slice still pays out in full.
    if (!settings_.looping && now >= duration) emitting_ = false;
}

void ParticleEmitter::Draw(std::vector<ParticleDraw>& out) const {
    out.reserve(out.size() + particles_.size());
    for (const auto& p : particles_) {
        const float life = p.age / p.lifetime;
        Color c = p.color;
        if (!settings_.colorOverLifetime.Empty()) {
            const Color g = settings_.colorOverLifetime.Evaluate(life);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        const float size = settings_.sizeOverLifetime.Empty() ? p.size : p.size * settings_.sizeOverLifetime.Evaluate(life);
        const Vec2 at = settings_.worldSpace ? p.position : position_ + p.position;
        out.push_back({at, size, p.rotation, c});
    }
}

}  // namespace engine
