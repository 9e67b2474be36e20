#include "engine/components/SkeletonAnimation.h"

#include <cmath>
#include <map>

#include "engine/components/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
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
SkeletonAnimation::~SkeletonAnimation() { ReleaseKept(); }

void SkeletonAnimation::SetKeepingDraws(bool on) {
    keeping_ = on;
    if (!on) ReleaseKept();
}

void SkeletonAnimation::ReleaseKept() {
    for (Slot& slot : slots_) {
        if (slot.keep != RenderQueue::NO_SLOT) RenderQueue::FreeKeptSlot(slot.keep);
        slot.keep = RenderQueue::NO_SLOT;
        slot.queued = false;
    }
}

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
    rigPpu_ = rig_ && rig_->pixelsPerUnit > 0.0f ? rig_->pixelsPerUnit : 100.0f;
    instance_ = rig_ ? std::make_unique<RigInstance>(rig_) : nullptr;
    rigName_ = rig_ ? rig_->name : std::string();
    ReleaseKept();
    slots_.clear();
    heldKept_ = false;
    figureKept_ = false;
    extentKnown_ = false;
    namedFor_ = nullptr;
    named_ = false;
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
    // A new animation starts from its exact first pose.
    Forget();
    extentKnown_ = false;
    return true;
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const { return instance_ && instance_->HasAnimation(name); }

const std::string& SkeletonAnimation::AnimationName() const {
    return instance_ ? instance_->CurrentAnimationName() : NoName();
}

void SkeletonAnimation::Update() { Advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimation::Advance(float deltaTime) {
    if (!instance_) return;
    // An animation without a name does not play; its name is read once, not every frame.
    if (instance_->CurrentAnimation() != namedFor_) {
        namedFor_ = instance_->CurrentAnimation();
        named_ = namedFor_ != nullptr && !namedFor_->name.empty();
    }
    if (!named_) return;
    instance_->SetTimeScale(timeScale_);
    events_.clear();
    instance_->Update(deltaTime, &events_);
    // Only a listener can destroy the figure or take its rig away: a frame without events needs no watch on it.
    if (!events_.empty()) {
        Ref<SkeletonAnimation> self(this);
        for (const ClipEvent* e : events_) {
            if (!self) return;
            SendToReceivers(*gameObject(), *e);
            onEvent.Invoke(*e);
        }
        if (!self || !instance_) return;
    }
    const float t = instance_->Time();
    // The name is copied for the listeners: one of them may set another rig.
    if (!loop_) {
        if (instance_->IsComplete() && !completeSent_) {
            completeSent_ = true;
            onComplete.Invoke(std::string(AnimationName()));
        }
    } else if (t < lastTime_) {
        onComplete.Invoke(std::string(AnimationName()));  // a loop came round
    }
    lastTime_ = t;
}

void SkeletonAnimation::Forget() {
    // Nothing is kept until a Submit keeps the figure: a figure out of view forgets once, not every frame.
    if (!figureKept_ && !heldKept_) return;
    heldKept_ = false;
    figureKept_ = false;
    for (Slot& slot : slots_) slot.made = false;
}

bool SkeletonAnimation::MayShow(const Camera& camera) {
    const RigDefinition* rig = instance_->Definition();
    const uint64_t epoch = SpriteLibrary::RasterEpoch();
    if (!extentKnown_ || extentFor_ != instance_->CurrentAnimation() || extentEpoch_ != epoch) {
        extentKnown_ = true;
        extentFor_ = instance_->CurrentAnimation();
        extentEpoch_ = epoch;
        boxKept_ = false;
        const std::vector<RigPartReach>& reach = instance_->Reach();
        const float rigPpu = rig->pixelsPerUnit > 0.0f ? rig->pixelsPerUnit : 100.0f;
        drawsSomething_ = false;
        pictureReach_ = 0.0f;
        extentMin_ = {INFINITY, INFINITY};
        extentMax_ = {-INFINITY, -INFINITY};
        for (size_t i = 0; i < rig->parts.size() && i < reach.size(); ++i) {
            const RigPartDef& def = rig->parts[i];
            // Every picture the part can show in this animation.
            std::vector<const std::string*> pictures{&def.sprite};
            if (extentFor_ != nullptr) {
                for (const auto& tracks : extentFor_->tracks) {
                    if (tracks.part != static_cast<int>(i)) continue;
                    for (const RigKey& key : tracks.sprite) pictures.push_back(&key.text);
                }
            }
            float farthest = -1.0f;
            for (const std::string* picture : pictures) {
                if (picture->empty()) continue;
                // Drawn at the rig's density whatever the picture's own: its design size in rig units.
                const Vec2 size = SpriteLibrary::Load(*picture)->designSize();
                const float w = size.x / rigPpu * std::max(std::fabs(def.pivot.x), std::fabs(1.0f - def.pivot.x));
                const float h = size.y / rigPpu * std::max(std::fabs(def.pivot.y), std::fabs(1.0f - def.pivot.y));
                farthest = std::max(farthest, std::hypot(w, h));
            }
            if (farthest < 0.0f) continue;
            drawsSomething_ = true;
            pictureReach_ = std::max(pictureReach_, farthest * reach[i].stretch);
            extentMin_ = {std::min(extentMin_.x, reach[i].min.x), std::min(extentMin_.y, reach[i].min.y)};
            extentMax_ = {std::max(extentMax_.x, reach[i].max.x), std::max(extentMax_.y, reach[i].max.y)};
        }
    }
    if (!drawsSomething_) return false;
    const Transform* t = transform();
    // A figure waiting where it waited has the world box it had.
    if (!boxKept_ || boxFlipX_ != flipX_ || !t->PoseUnchangedSince(boxAt_)) {
        boxKept_ = true;
        boxFlipX_ = flipX_;
        boxAt_ = Transform::PoseTick();
        const float mirror = flipX_ ? -1.0f : 1.0f;
        boxMin_ = {INFINITY, INFINITY};
        boxMax_ = {-INFINITY, -INFINITY};
        for (float x : {extentMin_.x, extentMax_.x}) {
            for (float y : {extentMin_.y, extentMax_.y}) {
                const Vec3 at = t->TransformPoint({x * mirror, y, 0.0f});
                boxMin_ = {std::min(boxMin_.x, at.x), std::min(boxMin_.y, at.y)};
                boxMax_ = {std::max(boxMax_.x, at.x), std::max(boxMax_.y, at.y)};
            }
        }
        const Vec3 s = t->lossyScale();
        boxReach_ = pictureReach_ * std::max(std::fabs(s.x), std::fabs(s.y)) * 1.02f;
    }
    const float ppu = camera.ortho().PixelsPerUnit();
    // Rasters round their size up to whole pixels: a few pixels more than the design size covers that.
    constexpr float SLACK_PIXELS = 4.0f;
    const float margin = boxReach_ + (ppu > 0.0f ? SLACK_PIXELS / ppu : 0.0f);
    const Rect view = camera.ortho().WorldBounds();
    // NaN anywhere (a broken transform) compares false: the figure is then drawn as ever.
    return !(boxMax_.x + margin < view.x || boxMin_.x - margin > view.x + view.width ||
             boxMax_.y + margin < view.y || boxMin_.y - margin > view.y + view.height);
}

bool SkeletonAnimation::Holds(PartDraw& now, PartDraw& was, const Sprite& sprite, float reach) {
    if (now.source != was.source || now.rgba != was.rgba || now.draw.layer != was.draw.layer ||
        now.draw.order != was.draw.order || (now.draw.scale.x < 0.0f) != (was.draw.scale.x < 0.0f) ||
        (now.draw.scale.y < 0.0f) != (was.draw.scale.y < 0.0f)) {
        return false;
    }
    // A held part keeps its corners from frame to frame: only the new pose's need working out.
    for (PartDraw* p : {&now, &was}) {
        if (!p->cornered) {
            Corners(sprite, p->draw, p->corners);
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
    bool sameParts = !exact && heldKept_ && pixelsPerUnit > 0.0f;
    for (size_t i = 0; sameParts && i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        sameParts = s.drawn == s.heldDrawn && (!s.drawn || s.part == s.heldPart);
    }
    heldKept_ = true;
    if (!sameParts) {
        for (Slot& s : slots_) {
            s.held = s.now;
            s.heldPart = s.now.part;
            s.heldDrawn = s.drawn;
            s.queued = false;
        }
        return;
    }
    // Part by part: a swinging tail redraws its own corner of the screen, not the whole figure.
    const float reach = HOLD_PIXELS / pixelsPerUnit;
    for (Slot& s : slots_) {
        // The same pose as the last Submit's here was held or taken then, and would be again.
        if (!s.drawn || s.still) continue;
        if (!Holds(s.now, s.held, s.sprite, reach)) {
            s.held = s.now;
            s.heldPart = s.now.part;
            s.queued = false;
        }
    }
}

void SkeletonAnimation::ReadChain(const Transform* t) {
    chain_.clear();
    for (; t != nullptr; t = t->parent()) {
        ChainLevel level;
        const Vec3 scale = t->localScale();
        const Vec3 position = t->localPosition();
        const float degrees = t->localRotation();
        level.scale = {scale.x, scale.y};
        level.position = {position.x, position.y};
        level.turned = degrees != 0.0f;
        if (level.turned) {
            const float r = degrees * Mathf::Deg2Rad;
            level.cos = std::cos(r);
            level.sin = std::sin(r);
        }
        chain_.push_back(level);
    }
}

Vec2 SkeletonAnimation::Place(Vec2 v) const {
    // Step for step what Transform::TransformPoint does, so that a part lands on the very same point.
    for (const ChainLevel& level : chain_) {
        Vec2 p{v.x * level.scale.x, v.y * level.scale.y};
        if (level.turned) p = {p.x * level.cos - p.y * level.sin, p.x * level.sin + p.y * level.cos};
        v = {p.x + level.position.x, p.y + level.position.y};
    }
    return v;
}

int SkeletonAnimation::Submit(RenderQueue& queue, const Camera& camera) {
    if (!instance_ || color_.a <= 0.0f) return 0;
    if (!MayShow(camera)) {
        Forget();
        return 0;
    }
    const RigDefinition* rig = instance_->Definition();
    const float rigPpu = rigPpu_;
    // The drawn parts are read where the rig posed them, not from a copy.
    instance_->Pose();
    const std::vector<RigPartPose>& parts = instance_->AllParts();
    const std::vector<uint32_t>& drawn = instance_->DrawnParts();
    const std::vector<uint64_t>& stamps = instance_->DrawnStamps();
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
    if (!still || chain_.empty()) {
        keptScale_ = t->lossyScale();
        keptRotation_ = t->rotation();
        ReadChain(t);
    }
    const Vec3 s = keptScale_;
    const float rotation = keptRotation_;
    const uint64_t generation = figure.generation;
    const float mirror = flipX_ ? -1.0f : 1.0f;
    if (slots_.size() != drawn.size()) {
        for (size_t i = drawn.size(); i < slots_.size(); ++i) {
            if (slots_[i].keep != RenderQueue::NO_SLOT) RenderQueue::FreeKeptSlot(slots_[i].keep);
        }
        slots_.resize(drawn.size());
        Forget();
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        const RigPartPose& pose = parts[drawn[i]];
        Slot& slot = slots_[i];
        // A pose the rig did not work out again is the one this slot was made from.
        if (still && slot.made && (slot.stamp == stamps[i] ||
                                   (slot.part == pose.part && slot.name == pose.sprite && slot.pivot == pose.pivot &&
                                    slot.position == pose.position && slot.rotation == pose.rotation &&
                                    slot.scale == pose.scale && slot.color == pose.color))) {
            slot.still = true;
            slot.stamp = stamps[i];
            continue;
        }
        slot.stamp = stamps[i];
        slot.still = false;
        slot.made = true;
        slot.drawn = false;
        slot.part = pose.part;
        slot.name = pose.sprite;
        slot.pivot = pose.pivot;
        slot.position = pose.position;
        slot.rotation = pose.rotation;
        slot.scale = pose.scale;
        slot.color = pose.color;
        if (pose.sprite == nullptr || pose.part < 0) continue;
        if (slot.looked != pose.sprite || slot.needed != needed || slot.generation != generation ||
            slot.epoch != figure.epoch || !slot.asset) {
            // The text is read only here: a name looked up before was not empty.
            if (pose.sprite->empty()) continue;
            slot.asset = SpriteLibrary::Load(*pose.sprite);
            const Sprite& raster = slot.asset->At(needed * slot.asset->pixelsPerUnit() / rigPpu);
            slot.looked = pose.sprite;
            slot.needed = needed;
            slot.generation = generation;
            slot.epoch = figure.epoch;
            slot.density = slot.asset->pixelsPerUnit() / rigPpu;
            // Copied at every look-up: a raster made again after the library dropped its rasters may sit
            // where the old one did.
            slot.source = &raster;
            slot.sprite = raster;
            slot.sprite.pivot = pose.pivot;
            slot.queued = false;
        } else if (slot.sprite.pivot.x != pose.pivot.x || slot.sprite.pivot.y != pose.pivot.y) {
            slot.sprite.pivot = pose.pivot;
            slot.queued = false;
        }
        if (!slot.sprite.Valid()) continue;
        const Vec2 at = Place({pose.position.x * mirror, pose.position.y});
        WorldSpriteDraw d;
        d.position = {at.x, at.y};
        d.rotation = rotation + pose.rotation * mirror;
        d.scale = {s.x * pose.scale.x * slot.density * mirror, s.y * pose.scale.y * slot.density};
        d.color = pose.color * color_;
        d.layer = figure.layer;
        d.order = figure.order;
        slot.drawn = true;
        // Field by field: the corners are worked out only when asked for, and need no clearing.
        slot.now.part = pose.part;
        slot.now.source = slot.source;
        slot.now.draw = d;
        slot.now.rgba = Bytes(d.color);
        slot.now.cornered = false;
    }
    const uint64_t cameraId = camera.GetInstanceID();
    Hold(camera.ortho().PixelsPerUnit(), queue.exactFrame() || cameraId != heldCamera_);
    heldCamera_ = cameraId;
    const OrthoCamera& ortho = camera.ortho();
    const ViewKey view{ortho.orthographicSize, ortho.position, ortho.viewport, ortho.ScreenWidth(), ortho.ScreenHeight()};
    const bool sameView = view == keptView_;
    keptView_ = view;
    // A part drawn as it was last drawn, through the same view, is queued again as the queue kept it.
    for (Slot& slot : slots_) {
        if (!slot.heldDrawn) continue;
        if (!keeping_) {
            queue.SubmitSprite(slot.sprite, slot.held.draw, ortho);
            continue;
        }
        if (slot.queued && sameView && queue.SubmitKept(slot.keep) >= 0) continue;
        if (slot.keep == RenderQueue::NO_SLOT) slot.keep = RenderQueue::NewKeptSlot();
        queue.SubmitSprite(slot.sprite, slot.held.draw, ortho, slot.keep);
        slot.queued = true;
    }
    return static_cast<int>(queue.Size() - before);
}

}  // namespace engine
