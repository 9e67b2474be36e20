#include "engine/components/SkeletonAnimation.h"

#include <cmath>
#include <map>

#include "engine/components/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

constexpr const char* RIGS_FOLDER = "Rigs/";

std::map<std::string, std::shared_ptr<const RigDefinition>, std::less<>>& RigCache() {
    static std::map<std::string, std::shared_ptr<const RigDefinition>, std::less<>> cache;
    return cache;
}

// The four corners of a part as drawn, in world units.
void Corners(const Sprite& sprite, const WorldSpriteDraw& d, Vec2 out[4]) {
    const Vec2 size = sprite.WorldSize();
    const float r = d.rotation * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    int k = 0;
    for (float u : {0.0f, 1.0f}) {
        for (float v : {0.0f, 1.0f}) {
            const float x = (u - sprite.pivot.x) * size.x * d.scale.x;
            const float y = (v - sprite.pivot.y) * size.y * d.scale.y;
            out[k++] = {d.position.x + x * cs - y * sn, d.position.y + x * sn + y * cs};
        }
    }
}

// The tint as the render queue turns it into bytes.
uint32_t Bytes(const Color& c) {
    return static_cast<uint32_t>(ToByte(c.r)) | static_cast<uint32_t>(ToByte(c.g)) << 8 |
           static_cast<uint32_t>(ToByte(c.b)) << 16 | static_cast<uint32_t>(ToByte(c.a)) << 24;
}

const std::string& NoName() {
    static const std::string empty;
    return empty;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;

void SkeletonAnimation::ClearRigCache() { RigCache().clear(); }
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::SetRig(std::string_view name) {
    std::shared_ptr<const RigDefinition> rig;
    if (auto it = RigCache().find(name); it != RigCache().end()) {
        rig = it->second;
    } else {
        auto path = Resources::ResolvePath(std::string(RIGS_FOLDER) + std::string(name), {".json"});
        if (!path) {
            Log::Error("Rig \"" + std::string(name) + "\" not found");
            return false;
        }
        rig = RigDefinition::Load(path->string());
        if (!rig) return false;
        RigCache().emplace(std::string(name), rig);
    }
    SetRig(rig);
    rigName_ = std::string(name);
    return true;
}

void SkeletonAnimation::SetRig(std::shared_ptr<const RigDefinition> rig) {
    rig_ = std::move(rig);
    instance_ = rig_ ? std::make_unique<RigInstance>(rig_) : nullptr;
    rigName_ = rig_ ? rig_->name : std::string();
    parts_.clear();
    held_.clear();
    memo_.clear();
    figureKept_ = false;
    completeSent_ = false;
    lastTime_ = 0.0f;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (!instance_) {
        Log::Error("SkeletonAnimation '" + this->name() + "': no rig to play \"" + name + "\" on");
        return false;
    }
    if (!instance_->SetAnimation(track, name, loop)) return false;
    loop_ = loop;
    completeSent_ = false;
    lastTime_ = 0.0f;
    held_.clear();  // a new animation starts from its exact first pose
    memo_.clear();
    return true;
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const { return instance_ && instance_->HasAnimation(name); }

const std::string& SkeletonAnimation::AnimationName() const {
    return instance_ ? instance_->CurrentAnimationName() : NoName();
}

void SkeletonAnimation::Update() { Advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimation::Advance(float deltaTime) {
    if (!instance_ || AnimationName().empty()) return;
    instance_->SetTimeScale(timeScale_);
    events_.clear();
    instance_->Update(deltaTime, &events_);
    Ref<SkeletonAnimation> self(this);
    for (const ClipEvent* e : events_) {
        if (!self) return;
        for (Component* c : gameObject()->GetComponents<Component>()) {
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c); r != nullptr && c->isActiveAndEnabled()) {
                r->OnAnimationEvent(*e);
            }
        }
        onEvent.Invoke(*e);
    }
    if (!self || !instance_) return;
    const float t = instance_->Time();
    const std::string name = AnimationName();
    if (!loop_) {
        if (instance_->IsComplete() && !completeSent_) {
            completeSent_ = true;
            onComplete.Invoke(name);
        }
    } else if (t < lastTime_) {
        onComplete.Invoke(name);  // a loop came round
    }
    lastTime_ = t;
}

bool SkeletonAnimation::Holds(PartDraw& now, PartDraw& was, float reach) {
    if (now.source != was.source || now.rgba != was.rgba || now.sprite->pivot.x != was.sprite->pivot.x ||
        now.sprite->pivot.y != was.sprite->pivot.y || now.draw.layer != was.draw.layer ||
        now.draw.order != was.draw.order || (now.draw.scale.x < 0.0f) != (was.draw.scale.x < 0.0f) ||
        (now.draw.scale.y < 0.0f) != (was.draw.scale.y < 0.0f)) {
        return false;
    }
    // A held part keeps its corners from frame to frame: only the new pose's need working out.
    for (PartDraw* p : {&now, &was}) {
        if (!p->cornered) {
            Corners(*p->sprite, p->draw, p->corners);
            p->cornered = true;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const float dx = now.corners[k].x - was.corners[k].x, dy = now.corners[k].y - was.corners[k].y;
        if (!(dx * dx + dy * dy < reach * reach)) return false;
    }
    return true;
}

void SkeletonAnimation::Hold(float pixelsPerUnit, bool exact) {
    bool sameParts = !exact && pixelsPerUnit > 0.0f && held_.size() == draws_.size();
    for (size_t i = 0; sameParts && i < draws_.size(); ++i) sameParts = draws_[i].part == held_[i].part;
    if (!sameParts) {
        held_ = draws_;
        return;
    }
    // Part by part: a swinging tail redraws its own corner of the screen, not the whole figure.
    const float reach = HOLD_PIXELS / pixelsPerUnit;
    for (size_t i = 0; i < draws_.size(); ++i) {
        // The same pose as the last Submit's here was held or taken then, and would be again.
        if (still_[i] != 0) continue;
        if (!Holds(draws_[i], held_[i], reach)) held_[i] = draws_[i];
    }
}

int SkeletonAnimation::Submit(RenderQueue& queue, const Camera& camera) {
    if (!instance_ || color_.a <= 0.0f) return 0;
    const RigDefinition* rig = instance_->Definition();
    const float rigPpu = rig->pixelsPerUnit > 0.0f ? rig->pixelsPerUnit : 100.0f;
    const std::vector<RigPartPose>& poses = instance_->Evaluate();
    if (parts_.size() < rig->parts.size()) parts_.resize(rig->parts.size());
    const Transform* t = transform();
    const float needed = camera.ortho().PixelsPerUnit() / rigPpu;
    const size_t before = queue.Size();
    FigureKey figure;
    figure.rig = rig;
    figure.needed = needed;
    figure.pixelsPerUnit = camera.ortho().PixelsPerUnit();
    figure.generation = Presentation::Get() != nullptr ? Presentation::Get()->textureGeneration() : 0;
    figure.epoch = SpriteLibrary::RasterEpoch();
    figure.color = color_;
    figure.flipX = flipX_;
    figure.layer = sortingLayerIndex();
    figure.order = sortingOrder();
    // A figure standing where it stood, drawn as it was, needs only the parts whose own pose moved.
    const bool still = figureKept_ && figure == figure_ && t->PoseUnchangedSince(submittedAt_);
    figure_ = figure;
    figureKept_ = true;
    submittedAt_ = Transform::PoseTick();
    if (!still) {
        keptScale_ = t->lossyScale();
        keptRotation_ = t->rotation();
    }
    const Vec3 s = keptScale_;
    const float rotation = keptRotation_;
    const uint64_t generation = figure.generation;
    if (memo_.size() != poses.size()) memo_.assign(poses.size(), PoseMemo{});
    draws_.clear();
    still_.clear();
    for (size_t i = 0; i < poses.size(); ++i) {
        const RigPartPose& pose = poses[i];
        PoseMemo& memo = memo_[i];
        if (still && memo.valid && memo.part == pose.part && memo.sprite == pose.sprite && memo.pivot == pose.pivot &&
            memo.position == pose.position && memo.rotation == pose.rotation && memo.scale == pose.scale &&
            memo.color == pose.color) {
            if (memo.drawn) {
                draws_.push_back(memo.draw);
                still_.push_back(1);
            }
            continue;
        }
        memo.valid = true;
        memo.drawn = false;
        memo.part = pose.part;
        memo.sprite = pose.sprite;
        memo.pivot = pose.pivot;
        memo.position = pose.position;
        memo.rotation = pose.rotation;
        memo.scale = pose.scale;
        memo.color = pose.color;
        if (pose.sprite == nullptr || pose.sprite->empty() || pose.part < 0) continue;
        PartSprite& part = parts_[static_cast<size_t>(pose.part)];
        // The picture is looked up by name only when the part shows another one, or at another density.
        if (part.name != pose.sprite || part.needed != needed || part.generation != generation ||
            part.epoch != figure.epoch || !part.asset) {
            part.asset = SpriteLibrary::Load(*pose.sprite);
            part.raster = &part.asset->At(needed * part.asset->pixelsPerUnit() / rigPpu);
            part.name = pose.sprite;
            part.needed = needed;
            part.generation = generation;
            part.epoch = figure.epoch;
        }
        const SpriteAsset* asset = part.asset.get();
        const Sprite& raster = *part.raster;
        if (!raster.Valid()) continue;
        if (part.source != &raster || part.sprite.pivot.x != pose.pivot.x || part.sprite.pivot.y != pose.pivot.y) {
            part.source = &raster;
            part.sprite = raster;
            part.sprite.pivot = pose.pivot;
        }
        const float mirror = flipX_ ? -1.0f : 1.0f;
        const Vec3 at = t->TransformPoint({pose.position.x * mirror, pose.position.y, 0.0f});
        // Parts are authored at the rig's density; the sprite's own density is undone here.
        const float density = asset->pixelsPerUnit() / rigPpu;
        WorldSpriteDraw d;
        d.position = {at.x, at.y};
        d.rotation = rotation + pose.rotation * mirror;
        d.scale = {s.x * pose.scale.x * density * mirror, s.y * pose.scale.y * density};
        d.color = pose.color * color_;
        d.layer = figure.layer;
        d.order = figure.order;
        memo.drawn = true;
        memo.draw = {pose.part, &raster, &part.sprite, d, Bytes(d.color)};
        draws_.push_back(memo.draw);
        still_.push_back(0);
    }
    const uint64_t cameraId = camera.GetInstanceID();
    Hold(camera.ortho().PixelsPerUnit(), queue.exactFrame() || cameraId != heldCamera_);
    heldCamera_ = cameraId;
    for (const PartDraw& p : held_) queue.SubmitSprite(*p.sprite, p.draw, camera.ortho());
    return static_cast<int>(queue.Size() - before);
}

}  // namespace engine
