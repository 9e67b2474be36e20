#pragma once
// engine::Transform: position, rotation (z angle in degrees), scale and the parent/child links of a GameObject.
// 2D with depth: z is carried along (scaled, never rotated) and used by renderers for ordering only.
//
// Extending: the UI's RectTransform is a subclass. Either create the object with it
// (GameObject::Create<RectTransform>(name, parent)) or call go->AddComponent<RectTransform>() on an object that
// has a plain Transform: the new transform takes over the parent, the children, the sibling index and the local
// pose (see TakeOver), and the old one is destroyed. A subclass may override OnParentChanged to re-anchor itself
// and reads/writes the protected local pose directly; it must leave the hierarchy links to this class.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    /// The parent transform, null for a root.
    Transform* parent() const { return parent_; }
    /// Moves this object under `parent` (null: to the root), as the last child. With worldPositionStays the world
    /// position, rotation and (approximately, under rotation) scale are kept; otherwise the local ones are.
    /// Refused (logged) when `parent` is this object, one of its descendants, or destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (this one for a root).
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index`, null when out of range.
    Transform* GetChild(int index) const;
    /// The direct child with this name, or a relative path of names ("Panel/Button"); null when none.
    Transform* Find(std::string_view nameOrPath) const;
    /// Position among the parent's children (or among the roots).
    int GetSiblingIndex() const;
    /// Moves this among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Children in order (do not keep the span across frames).
    const std::vector<Transform*>& children() const { return children_; }

    /// Local pose, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (Differs(p, localPosition_)) {
            localPosition_ = p;
            NotePoseChanged();
        }
    }
    /// Sets x and y, keeping the local z.
    void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3{p.x, p.y, localPosition_.z}); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (Differs(s, localScale_)) {
            localScale_ = s;
            NotePoseChanged();
        }
    }
    /// Local rotation around z, degrees counter-clockwise.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(localRotation_)) {
            localRotation_ = degrees;
            NotePoseChanged();
        }
    }

    /// World pose.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    /// Sets world x and y, keeping the world z.
    void SetPosition(Vec2 p);
    /// World rotation around z, degrees.
    float rotation() const;
    void SetRotation(float degrees);
    /// World scale as the product of the local scales up the chain (exact without rotation).
    Vec3 lossyScale() const;
    /// position(), rotation() and lossyScale() at once, in one walk up the parents (what a renderer needs).
    /// Kept from the last call until this transform or one above it moves or changes parent: then one read.
    struct WorldPose {
        Vec3 position;
        float rotation = 0.0f;
        Vec3 scale;
    };
    WorldPose worldPose() const;
    /// A number that stays the same exactly while worldPose() hands back the same kept pose: whoever built
    /// something from the pose may keep it while this does not change (never 0, unique across transforms).
    uint64_t worldPoseSerial() const {
        if (!poseKept_) (void)worldPose();
        return keptSerial_;
    }
    /// A reading of the clock that ticks at every change of any transform's local pose or parent.
    static uint64_t PoseTick() { return poseClock_; }
    /// The tick of this transform's own last change (local pose, parent, or a RectTransform's layout).
    uint64_t poseStamp() const { return poseStamp_; }
    /// The tick of the latest change of this transform or of any below it (what a subtree drawn as one checks).
    uint64_t subtreeStamp() const { return subtreeStamp_; }
    /// Whether neither this transform nor one above it changed after `tick` (so its world pose is as it was).
    bool PoseUnchangedSince(uint64_t tick) const {
        // No pose anywhere changed since: the walk up the parents (a walk of cache misses) is not needed.
        if (tick == PoseTick()) return true;
        for (const Transform* t = this; t != nullptr; t = t->parent_) {
            if (t->poseStamp_ > tick) return false;
        }
        return true;
    }

    /// A place in one shared array whose number changes whenever the world pose kept here is dropped (this
    /// transform or one above it moved or changed parent) or the transform goes: whoever read the number while
    /// the pose was kept (after worldPose or worldPoseSerial) knows the pose holds from one read of
    /// PoseWatchValue, with no walk to the transform. Taken on the first call; numbers are never reused.
    uint32_t PoseWatch();
    static constexpr uint32_t NO_WATCH = UINT32_MAX;
    static uint64_t PoseWatchValue(uint32_t watch) { return Watches().values[watch]; }

    /// Local point to world point.
    Vec3 TransformPoint(Vec3 local) const;
    /// World point to local point (a zero scale component maps to 0).
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Local direction to world direction (rotation only).
    Vec2 TransformDirection(Vec2 local) const;

protected:
    /// Called after the parent changed (also on a move to the root). Default: nothing.
    virtual void OnParentChanged(Transform* oldParent) { (void)oldParent; }
    /// Copies the local pose of `previous`; called when this transform replaces it on the same object.
    virtual void TakeOver(const Transform& previous);
    bool IsBehaviour() const override { return false; }
    /// Whoever writes the local pose below directly calls this after (the setters do), so that kept world
    /// poses here and below are worked out anew.
    void NotePoseChanged() {
        poseStamp_ = ++poseClock_;
        for (Transform* t = this; t != nullptr; t = t->parent_) t->subtreeStamp_ = poseStamp_;
        if (poseKept_) ForgetKeptPoses();
    }

    Vec3 localPosition_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotation_ = 0.0f;

private:
    friend class GameObject;
    friend class World;

    void Attach(Transform* parent, int index);
    void Detach();

    /// Bitwise, so that writing the same value changes nothing while -0 for 0 still counts as a write.
    static bool Differs(const Vec3& a, const Vec3& b) {
        return std::bit_cast<uint32_t>(a.x) != std::bit_cast<uint32_t>(b.x) ||
               std::bit_cast<uint32_t>(a.y) != std::bit_cast<uint32_t>(b.y) ||
               std::bit_cast<uint32_t>(a.z) != std::bit_cast<uint32_t>(b.z);
    }

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    /// Drops the kept world pose here and below. A transform keeps one only while all above it keep theirs,
    /// so the walk stops at the first that keeps none.
    void ForgetKeptPoses();
    /// The same for the children only (they came under this transform with poses kept under another).
    void ForgetChildrenPoses();

    struct WatchTable {
        std::vector<uint64_t> values;
        std::vector<uint32_t> free;
        uint64_t clock = 0;
    };
    // Never destroyed: transforms that outlive static teardown still hand their watch back.
    static WatchTable& Watches() {
        static WatchTable* table = new WatchTable;
        return *table;
    }
    uint32_t watch_ = NO_WATCH;

    // Every change of a local pose or a parent takes the next tick of one clock.
    static inline uint64_t poseClock_ = 0;
    uint64_t poseStamp_ = ++poseClock_;
    uint64_t subtreeStamp_ = poseStamp_;
    mutable bool poseKept_ = false;
    mutable WorldPose keptPose_;
    // Every working out of a kept pose takes the next number of a second clock (reads must not tick the first).
    static inline uint64_t keptClock_ = 0;
    mutable uint64_t keptSerial_ = 0;
};

}  // namespace engine
