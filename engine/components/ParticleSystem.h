#pragma once
// engine::ParticleSystem: a particle emitter at its object's position (bursts and rate, lifetime, speed,
// gravity, colour and size over life) drawn for every world camera on its sorting layer and order (default
// "ParticleEffects"). Particles are the sprite (sized so that the sprite's larger side equals the particle
// size in world units), or soft square dots without one. Runs on scaled time, or real time when the
// settings say unscaledTime. With playOnAwake (default) it plays when enabled; disabling stops and clears it.
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// The emitter's settings ("main", "emission", "shape" and the over-life modules in one struct). Changes
    /// apply from the next particle born.
    ParticleEmitterSettings& settings() { return emitter_.Settings(); }
    void SetSettings(const ParticleEmitterSettings& s) { emitter_.Settings() = s; }
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    void SetSprite(std::string_view resourceName);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    /// Stops emitting; living particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { emitter_.Clear(); }
    void Pause(bool paused) { emitter_.Pause(paused); }
    /// Births `count` particles now.
    void Emit(int count);
    bool isPlaying() const { return emitter_.IsEmitting(); }
    /// Emitting or showing particles.
    bool IsAlive() const { return emitter_.IsAlive(); }
    int particleCount() const { return static_cast<int>(emitter_.Particles().size()); }

    /// Advances by the frame times (Update calls it; tests may too).
    void Advance(float scaledDelta, float unscaledDelta);
    int Submit(RenderQueue& queue, const Camera& camera) override;
    ParticleEmitter& emitter() { return emitter_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ParticleEmitter emitter_;
    SpritePtr sprite_;
    bool playOnAwake_ = true;
    std::vector<ParticleDraw> draws_;
};

}  // namespace engine
