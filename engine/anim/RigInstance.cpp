#include "engine/anim/RigInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::string kNone;

// The value of a track at local time t, written into `out` (count floats). False without keys.
bool Sample(const std::vector<RigKey>& keys, float t, int count, float* out, const RigKey** held = nullptr) {
    if (keys.empty()) return false;
    if (!(t > keys.front().time)) {
        std::copy(keys.front().v, keys.front().v + count, out);
        if (held) *held = &keys.front();
        return true;
    }
    if (t >= keys.back().time) {
        std::copy(keys.back().v, keys.back().v + count, out);
        if (held) *held = &keys.back();
        return true;
    }
    // The last key at or before t (keys are sorted by time; t lies inside them here).
    const auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float at, const RigKey& k) { return at < k.time; });
    const size_t i = static_cast<size_t>(after - keys.begin()) - 1;
    const RigKey& a = keys[i];
    const RigKey& b = keys[i + 1];
    if (held) *held = &a;
    float f = (b.time > a.time) ? (t - a.time) / (b.time - a.time) : 1.0f;
    switch (a.curve) {
        case RigCurve::Linear: break;
        case RigCurve::Smooth: f = f * f * (3.0f - 2.0f * f); break;
        case RigCurve::Step: f = 0.0f; break;
    }
    for (int c = 0; c < count; ++c) out[c] = a.v[c] + (b.v[c] - a.v[c]) * f;
    return true;
}

}  // namespace

RigInstance::RigInstance(std::shared_ptr<const RigDefinition> definition) : definition_(std::move(definition)) {}

bool RigInstance::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) {
        Log::Warning("Rig: only track 0 is supported (asked for track " + std::to_string(track) + ")");
        return false;
    }
    const RigAnimation* animation = definition_ ? definition_->Find(name) : nullptr;
    if (!animation) {
        Log::Warning("Rig " + (definition_ ? definition_->name : std::string("(none)")) + ": no animation \"" + name +
                     "\"");
        return false;
    }
    animation_ = animation;
    loop_ = loop;
    time_ = 0.0f;
    justStarted_ = true;
    evaluated_ = false;
    const size_t partCount = definition_->parts.size();
    trackBegin_.assign(partCount + 1, 0);
    for (const auto& tracks : animation->tracks) {
        if (tracks.part >= 0 && static_cast<size_t>(tracks.part) < partCount) ++trackBegin_[tracks.part + 1];
    }
    for (size_t i = 0; i < partCount; ++i) trackBegin_[i + 1] += trackBegin_[i];
    trackOrder_.assign(static_cast<size_t>(trackBegin_[partCount]), 0);
    std::vector<int> next(trackBegin_.begin(), trackBegin_.end() - 1);
    for (size_t k = 0; k < animation->tracks.size(); ++k) {
        const int part = animation->tracks[k].part;
        if (part >= 0 && static_cast<size_t>(part) < partCount) trackOrder_[static_cast<size_t>(next[part]++)] = static_cast<int>(k);
    }
    return true;
}

bool RigInstance::HasAnimation(const std::string& name) const { return definition_ && definition_->Find(name); }

const std::string& RigInstance::CurrentAnimationName() const { return animation_ ? animation_->name : kNone; }

void RigInstance::SetTimeScale(float scale) {
    if (std::isfinite(scale)) timeScale_ = std::max(0.0f, scale);
}

bool RigInstance::IsComplete() const { return animation_ && !loop_ && time_ >= animation_->duration; }

void RigInstance::Update(float deltaTime, std::vector<const ClipEvent*>* events) {
    if (!animation_) return;
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) * timeScale_ : 0.0f;
    const float before = time_;
    time_ += step;
    const float duration = animation_->duration;
    if (!loop_) time_ = std::min(time_, duration);
    if (events && !animation_->events.empty()) {
        auto passes = [&](float at) { return (at > before || (justStarted_ && at == before)) && at <= time_; };
        if (!loop_ || duration <= 0.0f) {
            for (const auto& e : animation_->events) {
                if (passes(std::min(e.time, duration))) events->push_back(&e);
            }
        } else {
            const int first = static_cast<int>(std::floor(before / duration));
            const int last = std::min(first + 64, static_cast<int>(std::floor(time_ / duration)));
            for (int round = first; round <= last; ++round) {
                for (const auto& e : animation_->events) {
                    if (passes(round * duration + std::min(e.time, duration))) events->push_back(&e);
                }
            }
        }
    }
    justStarted_ = false;
}

const std::vector<RigPartPose>& RigInstance::Evaluate() {
    if (!definition_) {
        all_.clear();
        drawn_.clear();
        return drawn_;
    }
    float local = 0.0f;
    if (animation_) {
        const float duration = animation_->duration;
        local = loop_ && duration > 0.0f ? std::fmod(time_, duration) : std::min(time_, duration);
    }
    // A paused or finished figure, or one drawn twice in a frame, has the pose it had.
    if (evaluated_ && evaluatedAnimation_ == animation_ && evaluatedAt_ == local) return drawn_;
    const auto& parts = definition_->parts;
    // A part that no track of this animation moves, under a parent that did not move, keeps the pose it had.
    const bool again = evaluated_ && evaluatedAnimation_ == animation_ && all_.size() == parts.size();
    evaluated_ = true;
    evaluatedAnimation_ = animation_;
    evaluatedAt_ = local;
    drawn_.clear();
    // Every field of every pose is written below: no need to make them afresh each time.
    if (all_.size() != parts.size()) all_.resize(parts.size());
    moved_.assign(parts.size(), 1);
    for (size_t i = 0; i < parts.size(); ++i) {
        const RigPartDef& def = parts[i];
        RigPartPose& pose = all_[i];
        const bool tracked = animation_ != nullptr && i + 1 < trackBegin_.size() && trackBegin_[i] < trackBegin_[i + 1];
        if (again && !tracked && (def.parent < 0 || moved_[static_cast<size_t>(def.parent)] == 0)) {
            moved_[i] = 0;
            continue;
        }
        pose.part = static_cast<int>(i);
        pose.name = &def.name;
        pose.sprite = &def.sprite;
        pose.pivot = def.pivot;
        pose.order = def.order;
        pose.color = def.color;
        Vec2 position = def.position;
        float rotation = def.rotation;
        Vec2 scale = def.scale;
        if (animation_ != nullptr && i + 1 < trackBegin_.size()) {
            for (int k = trackBegin_[i]; k < trackBegin_[i + 1]; ++k) {
                const auto& tracks = animation_->tracks[static_cast<size_t>(trackOrder_[static_cast<size_t>(k)])];
                float v[4];
                if (Sample(tracks.position, local, 2, v)) position = {position.x + v[0], position.y + v[1]};
                if (Sample(tracks.rotation, local, 1, v)) rotation += v[0];
                if (Sample(tracks.scale, local, 2, v)) scale = {scale.x * v[0], scale.y * v[1]};
                if (Sample(tracks.color, local, 4, v)) {
                    pose.color = {pose.color.r * v[0], pose.color.g * v[1], pose.color.b * v[2], pose.color.a * v[3]};
                }
                const RigKey* held = nullptr;
                if (Sample(tracks.sprite, local, 0, v, &held) && held) pose.sprite = &held->text;
                if (Sample(tracks.order, local, 1, v)) pose.order = static_cast<int>(std::lround(v[0]));
            }
        }
        const float r = rotation * kDegToRad;
        const float cs = std::cos(r), sn = std::sin(r);
        float m[6] = {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
        if (def.parent >= 0) {
            const float* p = all_[static_cast<size_t>(def.parent)].matrix;
            const float w[6] = {p[0] * m[0] + p[2] * m[1], p[1] * m[0] + p[3] * m[1],
                                p[0] * m[2] + p[2] * m[3], p[1] * m[2] + p[3] * m[3],
                                p[0] * m[4] + p[2] * m[5] + p[4], p[1] * m[4] + p[3] * m[5] + p[5]};
            std::copy(w, w + 6, m);
        }
        std::copy(m, m + 6, pose.matrix);
        pose.position = {m[4], m[5]};
        const float sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
        pose.rotation = std::atan2(m[1], m[0]) * kRadToDeg;
        pose.scale = {sx, sx > 0.0f ? (m[0] * m[3] - m[1] * m[2]) / sx : 0.0f};
    }
    for (const auto& pose : all_) {
        if (!pose.sprite->empty()) drawn_.push_back(pose);
    }
    // Stable by order. The parts are nearly in order already, and an insertion sort needs no buffer each frame.
    for (size_t i = 1; i < drawn_.size(); ++i) {
        if (!(drawn_[i].order < drawn_[i - 1].order)) continue;
        RigPartPose moving = drawn_[i];
        size_t j = i;
        for (; j > 0 && moving.order < drawn_[j - 1].order; --j) drawn_[j] = drawn_[j - 1];
        drawn_[j] = moving;
    }
    return drawn_;
}

}  // namespace engine
