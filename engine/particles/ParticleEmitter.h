#pragma once
// A particle system's simulation: particles born by rate and bursts, flying with a speed in a spread of
// directions under gravity, coloured and sized over their life. Produces draw data; drawing is the owner's.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/gfx/GfxMath.h"
#include "engine/particles/ColorGradient.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;     ///< seconds into each cycle of the emitter
    int count = 10;
    int cycles = 1;        ///< repetitions of the burst
    float interval = 0.1f; ///< seconds between repetitions
};

struct ParticleEmitterSettings {
    float duration = 5.0f;     ///< one cycle of emission
    bool looping = true;
    float startDelay = 0.0f;
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 5.0f, speedMax = 5.0f;      ///< units per second
    float sizeMin = 1.0f, sizeMax = 1.0f;        ///< units
    float rotationMin = 0.0f, rotationMax = 0.0f;  ///< degrees at birth
    float spinMin = 0.0f, spinMax = 0.0f;        ///< degrees per second
    Color startColor;
    Vec2 direction{0.0f, 1.0f};  ///< centre of the emission cone
    float spread = 360.0f;       ///< full angle of the cone in degrees
    float radius = 0.0f;         ///< particles are born within this distance of the emitter
    Vec2 gravity{0.0f, 0.0f};    ///< units per second²
    float drag = 0.0f;           ///< velocity lost per second, as a fraction
    float rate = 10.0f;          ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    bool unscaledTime = false;   ///< run on real time (effects shown while the game is paused)
    bool worldSpace = true;      ///< false: particles follow the emitter when it moves
    ColorGradient colorOverLifetime;  ///< multiplies startColor; empty = none
    Curve sizeOverLifetime;           ///< multiplies the size over 0..1 of life; empty = none
    uint64_t seed = 0;                ///< 0: seeded from the engine's random source
};

struct Particle {
    Vec2 position;  ///< world, or relative to the emitter when not worldSpace
    Vec2 velocity;
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
};

struct ParticleDraw {
    Vec2 position;  ///< world
    float size;
    float rotation;
    Color color;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleEmitterSettings settings = {});
    ParticleEmitterSettings& Settings() { return settings_; }
    const ParticleEmitterSettings& Settings() const { return settings_; }

    /// Starts (or restarts) emission from the beginning of a cycle.
    void Play();
    /// Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Pause(bool paused) { paused_ = paused; }
    void Clear() { particles_.clear(); }
    /// Births `count` particles at once (up to the maximum).
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    /// Emitting or still showing particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    /// The emitter's world position.
    void SetPosition(Vec2 position) { position_ = position; }
    Vec2 Position() const { return position_; }

    /// Advances on the scaled or the unscaled frame time, as the settings say.
    void Update(float scaledDelta, float unscaledDelta);
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Positions, sizes, rotations and colours after the over-life curves (appended).
    void Draw(std::vector<ParticleDraw>& out) const;

private:
    float Range(float lo, float hi);
    void Spawn();
    void Simulate(float dt);

    ParticleEmitterSettings settings_;
    std::mt19937_64 random_;
    std::vector<Particle> particles_;
    Vec2 position_;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;       // since Play, delay included
    float rateCarry_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace engine
