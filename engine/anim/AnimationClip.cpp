/*
 * Turns a play time into plain values: where in the clip it falls, what each track and sprite row
 * shows there, and which events a step of time passed. Sample goes through LocalTime and so
 * through Length, while EventsBetween works on unwrapped play time and counts the rounds itself.
 * The builder methods append to the public lists and return the clip, so calls can be chained.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxRoundsPerAdvance = 64;

}  // namespace

float AnimationClip::Length() const {
    // A negative length_ means no explicit length; a set length of 0 counts as explicit.
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const auto& t : tracks) end = std::max(end, t.curve.EndTime());
    for (const auto& t : spriteTracks) {
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    }
    for (const auto& e : events) end = std::max(end, e.time);
    return end;
}

float AnimationClip::LocalTime(float playTime) const {
    const float length = Length();
    if (length <= 0.0f) return 0.0f;
    // Written as a negated comparison so that NaN also ends up at 0.
    if (!(playTime > 0.0f)) return 0.0f;
    // With length 2, play time 5 gives 1, and exactly 4 gives 0, the start of the next round.
    if (loop) return std::fmod(playTime, length);
    return std::min(playTime, length);
}

void AnimationClip::Sample(float playTime, std::vector<SampledValue>& values,
                           std::vector<SampledSprite>& sprites) const {
    const float t = LocalTime(playTime);
    for (const auto& track : tracks) values.push_back({&track.path, track.property, track.curve.Evaluate(t)});
    for (const auto& track : spriteTracks) {
        if (track.keys.empty()) continue;
        // Before the first key's time the first sprite is shown already.
        const SpriteKey* current = &track.keys.front();
        for (const auto& key : track.keys) {
            if (key.time <= t) current = &key;
        }
        sprites.push_back({&track.path, &current->sprite});
    }
}

void AnimationClip::EventsBetween(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& out) const {
    if (events.empty() || !(to >= from)) return;
    const float length = Length();
    auto passes = [&](float at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!loop || length <= 0.0f) {
        for (const auto& e : events) {
            // An event placed after an explicit length fires at the clip's end instead of being
            // lost.
            const float at = std::min(e.time, std::max(0.0f, length));
            if (passes(at)) out.push_back(&e);
        }
        return;
    }
    const int first = static_cast<int>(std::floor(std::max(0.0f, from) / length));
    // The cap bounds the work when a huge step meets a very short clip.
    const int last = std::min(first + kMaxRoundsPerAdvance, static_cast<int>(std::floor(to / length)));
    for (int round = first; round <= last; ++round) {
        for (const auto& e : events) {
            // With length 2, a step from 3 to 7 visits rounds 1 to 3; an event at 0.5 falls at
            // 2.5, 4.5 and 6.5, and the last two pass.
            const float at = round * length + std::min(e.time, length);
            if (passes(at)) out.push_back(&e);
        }
    }
}

AnimationClip& AnimationClip::Track(const std::string& path, AnimProperty property, Curve curve) {
    tracks.push_back({path, property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Sprites(const std::string& path, std::vector<SpriteKey> keys) {
    std::sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    spriteTracks.push_back({path, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, const std::string& eventName, const std::string& stringParameter) {
    ClipEvent e;
    e.time = std::max(0.0f, time);
    e.name = eventName;
    e.stringParameter = stringParameter;
    events.push_back(std::move(e));
    return *this;
}

}  // namespace engine
