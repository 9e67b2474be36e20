/*
 * Keeps clips by name in shared ownership and tracks the playing and the last played one by raw
 * pointer. Play sets both and rewinds; Update advances the time, gathers events and clears only
 * the playing pointer at the end, so the last clip and its time stay readable.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    const std::string name = clip->name;
    // Replacing the map entry may free the old clip, so raw pointers to it are dropped first.
    if (playing_ && playing_->name == name) playing_ = nullptr;
    if (last_ && last_->name == name) last_ = nullptr;
    clips_[name] = std::move(clip);
    if (default_.empty()) default_ = name;
}

bool ClipPlayer::Play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Warning("Animation: no clip \"" + name + "\" to play");
        return false;
    }
    playing_ = last_ = it->second.get();
    time_ = 0.0f;
    justStarted_ = true;
    return true;
}

void ClipPlayer::Stop() { playing_ = nullptr; }

void ClipPlayer::Update(float deltaTime, std::vector<const ClipEvent*>* events) {
    if (!playing_) return;
    const float before = time_;
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    const float length = playing_->Length();
    time_ += step * std::max(0.0f, speed_);
    // Only a clip that does not loop is clamped; a looping clip's time keeps growing past its
    // length.
    if (!playing_->loop) time_ = std::min(time_, length);
    if (events) playing_->EventsBetween(before, time_, justStarted_, *events);
    justStarted_ = false;
    if (!playing_->loop && time_ >= length) playing_ = nullptr;
}

}  // namespace engine
