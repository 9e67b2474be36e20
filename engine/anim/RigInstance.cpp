#include "engine/anim/RigInstance.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::string kNone;

constexpr int ValueCount(int property) {
    constexpr int counts[] = {2, 1, 2, 4, 0, 1};
    return counts[property];
}

bool SameValue(const RigKey& a, const RigKey& b, int count) {
    for (int c = 0; c < count; ++c) {
        if (a.v[c] != b.v[c]) return false;
    }
    return a.text == b.text;
}

}  // namespace

RigInstance::RigInstance(std::shared_ptr<const RigDefinition> definition) : definition_(std::move(definition)) {
    if (!definition_) return;
    carries_.assign(definition_->parts.size(), 0);
    for (const auto& part : definition_->parts) {
        if (part.parent >= 0 && static_cast<size_t>(part.parent) < carries_.size()) carries_[part.parent] = 1;
        parent_.push_back(part.parent);
    }
}

const RigKey& RigInstance::Sample(Channel& c, float t, int count, float* out, Steady& steady) {
    if (!(t >= c.from && t < c.until)) c.key = &Sample(c, t, count, c.value);
    std::copy(c.value, c.value + count, out);
    steady.from = std::max(steady.from, c.from);
    steady.until = std::min(steady.until, c.until);
    return *c.key;
}

const RigKey& RigInstance::Sample(Channel& c, float t, int count, float* out) {
    const std::span<const RigKey> keys = c.keys;
    const RigKey* held = nullptr;
    // Times after the first key's: up to it the first key holds, exactly. Worked out only where a stretch needs it.
    auto inside = [&c] { return std::nextafter(c.first, INFINITY); };
    c.from = -INFINITY;
    c.until = INFINITY;
    if (!c.changes) {
        held = &keys.front();
    } else if (!(t > c.first)) {
        held = &keys.front();
        c.until = inside();
    } else if (t >= c.last) {
        held = &keys.back();
        c.from = std::max(c.last, inside());
    }
    if (held != nullptr) {
        std::copy(held->v, held->v + count, out);
        return *held;
    }
    // The last key at or before t (keys are sorted by time; t lies inside them here, so a later key exists).
    if (c.at + 1 >= keys.size() || keys[c.at].time > t) c.at = 0;
    while (keys[c.at + 1].time <= t) ++c.at;
    const RigKey& a = keys[c.at];
    const RigKey& b = keys[c.at + 1];
    // Between two keys of one value (or a step) every time gives the very same value: it holds all through
    // that stretch.
    bool level = a.curve == RigCurve::Step;
    if (!level) {
        level = true;
        for (int k = 0; k < count; ++k) level = level && a.v[k] == b.v[k];
    }
    if (level) {
        c.from = std::max(a.time, inside());
        c.until = b.time;
    } else {
        c.from = INFINITY;
        c.until = -INFINITY;
    }
    float f = (b.time > a.time) ? (t - a.time) / (b.time - a.time) : 1.0f;
    switch (a.curve) {
        case RigCurve::Linear: break;
        case RigCurve::Smooth: f = f * f * (3.0f - 2.0f * f); break;
        case RigCurve::Step: f = 0.0f; break;
    }
    for (int k = 0; k < count; ++k) out[k] = a.v[k] + (b.v[k] - a.v[k]) * f;
    return a;
}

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
    reachKnown_ = false;
    // The animation's keyed properties, grouped by part, each told whether it changes at all.
    const size_t partCount = definition_->parts.size();
    channelBegin_.assign(partCount + 1, 0);
    channels_.clear();
    for (size_t part = 0; part < partCount; ++part) {
        channelBegin_[part] = static_cast<uint32_t>(channels_.size());
        for (const auto& tracks : animation->tracks) {
            if (tracks.part != static_cast<int>(part)) continue;
            const std::vector<RigKey>* keyed[] = {&tracks.position, &tracks.rotation, &tracks.scale,
                                                  &tracks.color,    &tracks.sprite,   &tracks.order};
            for (int p = 0; p < 6; ++p) {
                const std::vector<RigKey>& keys = *keyed[p];
                if (keys.empty()) continue;
                Channel c;
                c.keys = keys;
                c.property = static_cast<Property>(p);
                c.first = keys.front().time;
                c.last = keys.back().time;
                for (const RigKey& k : keys) c.changes = c.changes || !SameValue(k, keys.front(), ValueCount(p));
                channels_.push_back(c);
            }
        }
    }
    channelBegin_[partCount] = static_cast<uint32_t>(channels_.size());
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
    Pose();
    drawn_.resize(drawnPart_.size());
    for (size_t j = 0; j < drawnPart_.size(); ++j) drawn_[j] = all_[drawnPart_[j]];
    return drawn_;
}

void RigInstance::Place(RigPartPose& pose, const float own[6], int parent) {
    float m[6];
    if (parent >= 0) {
        const float* p = all_[static_cast<size_t>(parent)].matrix;
        m[0] = p[0] * own[0] + p[2] * own[1];
        m[1] = p[1] * own[0] + p[3] * own[1];
        m[2] = p[0] * own[2] + p[2] * own[3];
        m[3] = p[1] * own[2] + p[3] * own[3];
        m[4] = p[0] * own[4] + p[2] * own[5] + p[4];
        m[5] = p[1] * own[4] + p[3] * own[5] + p[5];
    } else {
        std::copy(own, own + 6, m);
    }
    float* kept = pose.matrix;
    // The turn and scale follow from the linear part alone, and were worked out from it last time: a part
    // that only slides keeps them. The pose's fields and its matrix are only ever written together here.
    const bool sameLinear = std::memcmp(kept, m, 4 * sizeof(float)) == 0;
    std::copy(m, m + 6, kept);
    pose.position = {m[4], m[5]};
    if (sameLinear) return;
    const float sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
    pose.rotation = std::atan2(m[1], m[0]) * kRadToDeg;
    pose.scale = {sx, sx > 0.0f ? (m[0] * m[3] - m[1] * m[2]) / sx : 0.0f};
}

void RigInstance::Pose() {
    if (!definition_) {
        all_.clear();
        drawnPart_.clear();
        drawnStamp_.clear();
        return;
    }
    float local = 0.0f;
    if (animation_) {
        const float duration = animation_->duration;
        local = loop_ && duration > 0.0f ? std::fmod(time_, duration) : std::min(time_, duration);
    }
    // A paused or finished figure, or one drawn twice in a frame, has the pose it had.
    if (evaluated_ && evaluatedAnimation_ == animation_ && evaluatedAt_ == local) return;
    const auto& parts = definition_->parts;
    // A part whose keys hold their values over this stretch of time, under a parent that did not move, keeps
    // the pose it had.
    const bool again = evaluated_ && evaluatedAnimation_ == animation_ && all_.size() == parts.size() &&
                       steady_.size() == parts.size();
    evaluated_ = true;
    evaluatedAnimation_ = animation_;
    evaluatedAt_ = local;
    ++evaluations_;
    // Every field of every pose is written below: no need to make them afresh each time.
    if (all_.size() != parts.size()) all_.resize(parts.size());
    steady_.resize(parts.size());
    shows_.resize(parts.size());
    turn_.resize(parts.size());
    moved_.assign(parts.size(), 1);
    // Whether some part shows or hides, or changes its order: the draw order is then worked out again.
    bool reorder = !again;
    const bool animated = animation_ != nullptr && channelBegin_.size() == parts.size() + 1;
    own_.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        // A part that holds is known from small arrays alone: neither its definition nor its pose is read.
        const Steady& held = steady_[i];
        const bool keysHold = again && held.from <= local && local < held.until;
        if (keysHold && (parent_[i] < 0 || moved_[static_cast<size_t>(parent_[i])] == 0)) {
            moved_[i] = 0;
            continue;
        }
        RigPartPose& pose = all_[i];
        Own& own = own_[i];
        if (keysHold) {
            // Only the parent moved: the part's own keys, picture, tint and order are what they were, and so is
            // the matrix they make. A hidden part that carries nothing stays where it was, as below.
            if (shows_[i] == 0 && carries_[i] == 0) continue;
            if (own.known) {
                Place(pose, own.m, parent_[i]);
                continue;
            }
        }
        own.known = false;
        const RigPartDef& def = parts[i];
        const bool shown = again && shows_[i] != 0;
        const int order = pose.order;
        pose.part = static_cast<int>(i);
        pose.name = &def.name;
        pose.sprite = &def.sprite;
        pose.pivot = def.pivot;
        pose.order = def.order;
        pose.color = def.color;
        Vec2 position = def.position;
        float rotation = def.rotation;
        Vec2 scale = def.scale;
        Steady steady;
        if (animated) {
            for (uint32_t k = channelBegin_[i]; k < channelBegin_[i + 1]; ++k) {
                Channel& c = channels_[k];
                float v[4];
                switch (c.property) {
                    case Property::Position:
                        Sample(c, local, 2, v, steady);
                        position = {position.x + v[0], position.y + v[1]};
                        break;
                    case Property::Rotation:
                        Sample(c, local, 1, v, steady);
                        rotation += v[0];
                        break;
                    case Property::Scale:
                        Sample(c, local, 2, v, steady);
                        scale = {scale.x * v[0], scale.y * v[1]};
                        break;
                    case Property::Color:
                        Sample(c, local, 4, v, steady);
                        pose.color = {pose.color.r * v[0], pose.color.g * v[1], pose.color.b * v[2], pose.color.a * v[3]};
                        break;
                    case Property::Sprite: pose.sprite = &Sample(c, local, 0, v, steady).text; break;
                    case Property::Order:
                        Sample(c, local, 1, v, steady);
                        pose.order = static_cast<int>(std::lround(v[0]));
                        break;
                }
            }
        }
        steady_[i] = steady;
        const bool shows = !pose.sprite->empty();
        shows_[i] = shows ? 1 : 0;
        reorder = reorder || shown != shows || order != pose.order;
        // A hidden part that carries nothing is not drawn: where it would be is of no use to anyone.
        if (again && !shows && carries_[i] == 0) continue;
        Turn& turn = turn_[i];
        // Bit for bit: -0 and 0 have sines of their own sign.
        if (std::bit_cast<uint32_t>(rotation) != std::bit_cast<uint32_t>(turn.degrees)) {
            const float r = rotation * kDegToRad;
            turn = {rotation, std::cos(r), std::sin(r)};
        }
        const float cs = turn.cos, sn = turn.sin;
        const float m[6] = {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
        std::copy(m, m + 6, own.m);
        own.known = true;
        Place(pose, own.m, def.parent);
    }
    if (!reorder) {
        // The same parts in the same order: only those worked out anew take a new stamp.
        for (size_t j = 0; j < drawnPart_.size(); ++j) {
            if (moved_[drawnPart_[j]] != 0) drawnStamp_[j] = evaluations_;
        }
        return;
    }
    drawnPart_.clear();
    for (size_t i = 0; i < all_.size(); ++i) {
        if (shows_[i] != 0) drawnPart_.push_back(static_cast<uint32_t>(i));
    }
    // Stable by order. The parts are nearly in order already, and an insertion sort needs no buffer each frame.
    for (size_t i = 1; i < drawnPart_.size(); ++i) {
        const uint32_t moving = drawnPart_[i];
        const int order = all_[moving].order;
        if (!(order < all_[drawnPart_[i - 1]].order)) continue;
        size_t j = i;
        for (; j > 0 && order < all_[drawnPart_[j - 1]].order; --j) drawnPart_[j] = drawnPart_[j - 1];
        drawnPart_[j] = moving;
    }
    drawnStamp_.assign(drawnPart_.size(), evaluations_);
}

const std::vector<RigPartReach>& RigInstance::Reach() {
    if (reachKnown_) return reach_;
    reachKnown_ = true;
    reach_.clear();
    if (!definition_) return reach_;
    const auto& parts = definition_->parts;
    const bool animated = animation_ != nullptr && channelBegin_.size() == parts.size() + 1;
    reach_.resize(parts.size());
    // By part: the part's turn and stretch when no key changes them (its parents' included), as a 2×2 matrix.
    struct Fixed {
        bool known = false;
        float m[4] = {1, 0, 0, 1};
    };
    std::vector<Fixed> fixed(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const RigPartDef& def = parts[i];
        Vec2 lo = def.position, hi = def.position;
        float rotation = def.rotation;
        Vec2 scale = def.scale;
        bool turns = false, stretches = false;
        float stretch = std::max(std::fabs(scale.x), std::fabs(scale.y));
        for (uint32_t k = animated ? channelBegin_[i] : 0; animated && k < channelBegin_[i + 1]; ++k) {
            const Channel& c = channels_[k];
            const std::span<const RigKey> keys = c.keys;
            // Between two keys a value lies between theirs, whatever the curve: the keys bound it.
            switch (c.property) {
                case Property::Position: {
                    Vec2 kLo = {keys.front().v[0], keys.front().v[1]}, kHi = kLo;
                    for (const RigKey& key : keys) {
                        kLo = {std::min(kLo.x, key.v[0]), std::min(kLo.y, key.v[1])};
                        kHi = {std::max(kHi.x, key.v[0]), std::max(kHi.y, key.v[1])};
                    }
                    lo = {lo.x + kLo.x, lo.y + kLo.y};
                    hi = {hi.x + kHi.x, hi.y + kHi.y};
                    break;
                }
                case Property::Rotation:
                    turns = turns || c.changes;
                    rotation += keys.front().v[0];
                    break;
                case Property::Scale: {
                    stretches = stretches || c.changes;
                    float most = 0.0f;
                    for (const RigKey& key : keys) {
                        most = std::max({most, std::fabs(scale.x * key.v[0]), std::fabs(scale.y * key.v[1])});
                    }
                    stretch = most;
                    scale = {scale.x * keys.front().v[0], scale.y * keys.front().v[1]};
                    break;
                }
                default: break;
            }
        }
        RigPartReach& reach = reach_[i];
        Fixed& mine = fixed[i];
        const float r = rotation * kDegToRad;
        const float own[4] = {std::cos(r) * scale.x, std::sin(r) * scale.x, -std::sin(r) * scale.y, std::cos(r) * scale.y};
        if (def.parent < 0) {
            reach.min = lo;
            reach.max = hi;
            reach.stretch = stretch;
            mine.known = !turns && !stretches;
            std::copy(own, own + 4, mine.m);
            continue;
        }
        const RigPartReach& up = reach_[static_cast<size_t>(def.parent)];
        const Fixed& above = fixed[static_cast<size_t>(def.parent)];
        reach.stretch = up.stretch * stretch;
        if (above.known) {
            // The parent's axes stand still: the offset box turns with them, corner by corner.
            const float* p = above.m;
            Vec2 oLo{INFINITY, INFINITY}, oHi{-INFINITY, -INFINITY};
            for (float x : {lo.x, hi.x}) {
                for (float y : {lo.y, hi.y}) {
                    const Vec2 o{p[0] * x + p[2] * y, p[1] * x + p[3] * y};
                    oLo = {std::min(oLo.x, o.x), std::min(oLo.y, o.y)};
                    oHi = {std::max(oHi.x, o.x), std::max(oHi.y, o.y)};
                }
            }
            reach.min = {up.min.x + oLo.x, up.min.y + oLo.y};
            reach.max = {up.max.x + oHi.x, up.max.y + oHi.y};
            mine.known = !turns && !stretches;
            const float w[4] = {p[0] * own[0] + p[2] * own[1], p[1] * own[0] + p[3] * own[1],
                                p[0] * own[2] + p[2] * own[3], p[1] * own[2] + p[3] * own[3]};
            std::copy(w, w + 4, mine.m);
        } else {
            // The parent turns or stretches: the offset can point anywhere, as far as it reaches.
            const float far = up.stretch * std::hypot(std::max(std::fabs(lo.x), std::fabs(hi.x)),
                                                      std::max(std::fabs(lo.y), std::fabs(hi.y)));
            reach.min = {up.min.x - far, up.min.y - far};
            reach.max = {up.max.x + far, up.max.y + far};
        }
    }
    return reach_;
}

}  // namespace engine
