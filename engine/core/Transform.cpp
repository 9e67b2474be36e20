/*
 * Maintains the transform tree: each node stores a local position, rotation and scale plus links
 * to its parent and children, and world values are worked out by walking up the parents.
 * SetParent() moves a node with Detach() and Attach(), between its parent's child list and the
 * world's roots. worldPose() keeps its result until ForgetKeptPoses() drops it, and a watch number
 * taken from a shared table changes with that drop.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero scale has no inverse; returning 0 keeps the division from producing infinity or NaN.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform::~Transform() {
    if (watch_ == NO_WATCH) return;
    WatchTable& w = Watches();
    // Whoever still holds this place sees a changed number before it is given to another
    // transform.
    w.values[watch_] = ++w.clock;
    w.free.push_back(watch_);
}

// Takes a place in the watch table on first use and returns the same one afterwards; places given
// back by destroyed transforms are reused first.
uint32_t Transform::PoseWatch() {
    if (watch_ != NO_WATCH) return watch_;
    WatchTable& w = Watches();
    if (!w.free.empty()) {
        watch_ = w.free.back();
        w.free.pop_back();
    } else {
        watch_ = static_cast<uint32_t>(w.values.size());
        w.values.push_back(0);
    }
    // A fresh number: one read by an earlier holder of the place no longer matches.
    w.values[watch_] = ++w.clock;
    return watch_;
}

void Transform::TakeOver(const Transform& previous) {
    localPosition_ = previous.localPosition_;
    localScale_ = previous.localScale_;
    localRotation_ = previous.localRotation_;
    NotePoseChanged();
}

// Expects a node that is in no list, since it is inserted here without being removed anywhere.
// Under a parent, a negative or too large index appends.
void Transform::Attach(Transform* parent, int index) {
    parent_ = parent;
    NotePoseChanged();
    if (parent == nullptr) {
        World::AddRoot(this, index);
        return;
    }
    auto& siblings = parent->children_;
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, this);
    World::NoteStructureChange();
}

// A former child ends up in no list, not even the roots, so Attach() has to follow if it stays in
// the tree.
void Transform::Detach() {
    if (parent_ == nullptr) {
        World::RemoveRoot(this);
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) siblings.erase(it);
    parent_ = nullptr;
    NotePoseChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (IsDestroyed() || parent == parent_) return;
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name() + "' cannot become a child of itself or of its descendant");
        return;
    }
    if (parent != nullptr && (parent->IsDestroyed() || parent->gameObject()->IsDestroyRequested())) {
        Log::Error("SetParent: the new parent of '" + name() + "' is destroyed");
        return;
    }
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    Detach();
    Attach(parent, -1);
    // A persistent root that becomes a child belongs to its new parent's scene.
    if (parent != nullptr) gameObject()->persistentRoot_ = false;
    if (worldPositionStays) {
        // The setters convert through the new parent, which Attach() has already set.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5; an axis where the
        // parent has 0 becomes 0.
        const Vec3 parentScale = parent != nullptr ? parent->lossyScale() : Vec3::one();
        SetLocalScale({SafeDiv(worldScale.x, parentScale.x), SafeDiv(worldScale.y, parentScale.y),
                       SafeDiv(worldScale.z, parentScale.z)});
    }
    OnParentChanged(oldParent);
    World::SyncHierarchy(gameObject());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (ancestor == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index];
}

// Goes down one level per path part: "arm/hand" looks for arm among the children, then for hand
// among arm's. The first live match on a level is final, so if only a second arm holds the hand,
// the result is null. An empty path gives null too.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        const size_t slash = nameOrPath.find('/');
        std::string_view part = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (!child->IsDestroyed() && child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : World::Roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : World::MutableRoots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped to the list without this node: in A, B, C, moving A to 1 first leaves B, C and then
    // gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    World::NoteStructureChange();
}

void Transform::SetAsLastSibling() {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : World::Roots();
    // One past the last place; the clamp after the removal brings it back to the end.
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

// Scales, rotates, then moves, and repeats this in the parent's space. With scale 2, rotation 90
// and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), and at last (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = Rotate({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
    Vec3 out{p.x + localPosition_.x, p.y + localPosition_.y, local.z * localScale_.z + localPosition_.z};
    return parent_ != nullptr ? parent_->TransformPoint(out) : out;
}

// Undoes TransformPoint() from the root down, with the steps in reverse order; an axis with scale
// 0 yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    Vec2 q = Rotate({p.x - localPosition_.x, p.y - localPosition_.y}, -localRotation_);
    return {SafeDiv(q.x, localScale_.x), SafeDiv(q.y, localScale_.y), SafeDiv(p.z - localPosition_.z, localScale_.z)};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return Rotate(local, rotation()); }

Vec3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetPosition(Vec2 p) { SetPosition(Vec3{p.x, p.y, position().z}); }

// A plain sum that is not wrapped at 360: 270 under a parent at 180 reads 450.
float Transform::rotation() const {
    float r = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ != nullptr ? parent_->rotation() : 0.0f));
}

Transform::WorldPose Transform::worldPose() const {
    // Most things on screen sit still from frame to frame. A move marks the kept poses below it as gone, so a
    // kept one is good without a look up the parents (a walk of cache misses).
    if (poseKept_) return keptPose_;
    // Parents keep theirs first: the marking of a move stops where nothing is kept.
    if (parent_ != nullptr) (void)parent_->worldPose();
    WorldPose pose{localPosition_, localRotation_, localScale_};
    // Folds in one parent after another, nearest first, in the same order of scale, rotate and
    // move as TransformPoint().
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        const Vec2 p = Rotate({pose.position.x * t->localScale_.x, pose.position.y * t->localScale_.y}, t->localRotation_);
        pose.position = {p.x + t->localPosition_.x, p.y + t->localPosition_.y,
                         pose.position.z * t->localScale_.z + t->localPosition_.z};
        pose.rotation += t->localRotation_;
        pose.scale = Vec3::Scale(pose.scale, t->localScale_);
    }
    keptPose_ = pose;
    keptSerial_ = ++keptClock_;
    poseKept_ = true;
    return pose;
}

void Transform::ForgetKeptPoses() {
    poseKept_ = false;
    if (watch_ != NO_WATCH) {
        WatchTable& w = Watches();
        w.values[watch_] = ++w.clock;
    }
    ForgetChildrenPoses();
}

void Transform::ForgetChildrenPoses() {
    for (Transform* child : children_) {
        // A child with nothing kept has no kept poses below it, since worldPose() fills the
        // parents first. Its whole branch is skipped, and the watch numbers in it stay as they
        // are.
        if (child->poseKept_) child->ForgetKeptPoses();
    }
}

// Multiplies axis by axis and ignores rotation, so for a rotated child of an unevenly scaled
// parent it is an approximation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) s = Vec3::Scale(s, t->localScale_);
    return s;
}

}  // namespace engine
