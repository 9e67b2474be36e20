/*
 * Checks the transform tree: world poses computed through parents, reparenting, sibling order,
 * component and name lookups, and swapping an object's plain Transform for a subclass. Each test
 * builds a small tree in the world of its own host and reads it back at once; stepping the host
 * matters only where a replaced transform has to be freed. Pose watches are numbers handed out by
 * a transform, whose value is compared before and after a change to learn whether the world pose
 * may have moved.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Host.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using enginetest::Recorder;

namespace {

// Stands in for the UI's RectTransform: a Transform subclass with its own state.
class PanelTransform : public Transform {
public:
    float width = 100.0f;
    // Counts OnParentChanged calls, so a test can tell a real reparenting from the silent takeover
    // when this transform replaces a plain one.
    int parentChanges = 0;

protected:
    void OnParentChanged(Transform*) override { ++parentChanges; }
};

class Marker : public engine::Component {};
// Derives from Marker so that a query for Marker must also find it, while a query for
// SpecialMarker must pass over a plain Marker.
class SpecialMarker : public Marker {};

// Compares each axis on its own within 1e-4, since rotated coordinates carry rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

class HierarchyTest : public ::testing::Test {
protected:
    engine::testing::Host host;
};

TEST_F(HierarchyTest, WorldPoseComposesTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition(Vec3{10, 0, 1});
    parent->transform()->SetLocalRotation(90.0f);
    parent->transform()->SetLocalScale(Vec3{2, 2, 1});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition(Vec3{1, 0, 0});

    // Scale comes first, then rotation, then translation: (1,0) grows to (2,0), turns by 90
    // degrees to (0,2) and moves by (10,0) to (10,2). The z of 1 is the parent's.
    ExpectNear(child->transform()->position(), Vec3{10, 2, 1});
    EXPECT_NEAR(child->transform()->rotation(), 90.0f, 1e-4f);
    ExpectNear(child->transform()->lossyScale(), Vec3{2, 2, 1});
    ExpectNear(parent->transform()->InverseTransformPoint(Vec3{10, 2, 1}), Vec3{1, 0, 0});

    // The way back: (10,4) minus (10,0) is (0,4), turned by -90 degrees (4,0), halved (2,0). The
    // two-component overload leaves z as it was.
    child->transform()->SetPosition(engine::Vec2{10, 4});
    ExpectNear(child->transform()->localPosition(), Vec3{2, 0, 0});
}

// worldPose gathers position, rotation and scale in one go, while the three getters are asked
// separately. Uneven and negative scales are where two such computations would most easily drift
// apart.
TEST_F(HierarchyTest, TheOneWalkWorldPoseAgreesWithItsThreeParts) {
    // Three levels, each turned, scaled unevenly and moved, with a mirrored one in the middle.
    const Vec3 positions[3] = {{3, -2, 1}, {0.5f, 4, -2}, {-1, 1, 0.5f}};
    const float turns[3] = {30.0f, -115.0f, 0.0f};
    const Vec3 scales[3] = {{1.5f, 0.5f, 1}, {-1, 2, 3}, {0.25f, 0.25f, 1}};
    Transform* parent = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The first level has a null parent and so is a root. Each pose is checked as soon as its
        // level is set, so a failure shows at the level where it begins.
        Transform* t = GameObject::Create("L" + std::to_string(i), parent)->transform();
        t->SetLocalPosition(positions[i]);
        t->SetLocalRotation(turns[i]);
        t->SetLocalScale(scales[i]);
        const Transform::WorldPose pose = t->worldPose();
        ExpectNear(pose.position, t->position());
        EXPECT_NEAR(pose.rotation, t->rotation(), 1e-4f);
        ExpectNear(pose.scale, t->lossyScale());
        parent = t;
    }
}

// Each change is applied to a leaf whose pose has just been read, so a remembered pose that is not
// refreshed shows up as a difference from the separate getters.
TEST_F(HierarchyTest, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    Transform* top = GameObject::Create("Top")->transform();
    Transform* mid = GameObject::Create("Mid", top)->transform();
    Transform* leaf = GameObject::Create("Leaf", mid)->transform();
    Transform* other = GameObject::Create("Other")->transform();
    leaf->SetLocalPosition(Vec3{1, 2, 0});
    other->SetLocalPosition(Vec3{-3, 1, 0});
    other->SetLocalRotation(45.0f);
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on one another, so their order matters. The repeated position is the one the
    // top already has, and the old parent moves while the leaf hangs elsewhere; neither should
    // move the leaf. After the replacement mid still points to the old transform, so the last step
    // reaches the new one through leaf->parent().
    const Step steps[] = {
        {"the top moves", [&] { top->SetLocalPosition(Vec3{4, -1, 2}); }},
        {"the top turns", [&] { top->SetLocalRotation(30.0f); }},
        {"the top grows", [&] { top->SetLocalScale(Vec3{2, 0.5f, 1}); }},
        {"the middle is placed in the world", [&] { mid->SetPosition(engine::Vec2{0, 5}); }},
        {"the middle is turned in the world", [&] { mid->SetRotation(-60.0f); }},
        {"the leaf itself moves", [&] { leaf->SetLocalPosition(engine::Vec2{-2, 0}); }},
        {"the same value again", [&] { top->SetLocalPosition(Vec3{4, -1, 2}); }},
        {"the leaf changes parent", [&] { leaf->SetParent(other, false); }},
        {"the new parent moves", [&] { other->SetLocalPosition(Vec3{8, 8, 0}); }},
        {"the old parent moves", [&] { mid->SetLocalPosition(Vec3{-5, 0, 0}); }},
        {"the leaf goes back, keeping its place", [&] { leaf->SetParent(mid, true); }},
        {"the middle's transform is replaced", [&] { mid->gameObject()->AddComponent<PanelTransform>(); }},
        {"the replaced middle moves", [&] { leaf->parent()->SetLocalPosition(Vec3{1, 1, 0}); }},
    };
    // Taken once before the loop: the same watch has to stay good while the leaf changes parents
    // and its parent's transform is swapped.
    const uint32_t watch = leaf->PoseWatch();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Transform::WorldPose before = leaf->worldPose();  // kept from here
        // Read after the pose, so the value belongs to a pose that has already been worked out.
        const uint64_t seen = Transform::PoseWatchValue(watch);
        step.change();
        const Transform::WorldPose pose = leaf->worldPose();
        ExpectNear(pose.position, leaf->position());
        EXPECT_NEAR(pose.rotation, leaf->rotation(), 1e-4f);
        ExpectNear(pose.scale, leaf->lossyScale());
        // Whoever watches the pose instead of reading it must hear of every change.
        const bool moved = pose.position != before.position || pose.rotation != before.rotation ||
                           pose.scale != before.scale;
        // Only one direction is demanded. A watch that changes although the pose stayed the same
        // costs a needless look, while a missed change would leave the watcher with a stale pose.
        if (moved) {
            EXPECT_NE(Transform::PoseWatchValue(watch), seen) << "the watch missed the change";
        }
    }
}

// A watch outlives its transform as a bare number, and that number is given out again. Its holder
// must never mistake the new owner for the old one that did not move.
TEST_F(HierarchyTest, APoseWatchNeverReadsTheSameOnceItsTransformIsGone) {
    GameObject* go = GameObject::Create("Go");
    Transform* plain = go->transform();
    const uint32_t watch = plain->PoseWatch();
    EXPECT_EQ(plain->PoseWatch(), watch) << "one watch per transform";
    (void)plain->worldPose();
    const uint64_t seen = Transform::PoseWatchValue(watch);
    go->AddComponent<PanelTransform>();
    // The old transform is no longer the object's, so the watch has to report a change at once,
    // even before the next step frees it.
    EXPECT_NE(Transform::PoseWatchValue(watch), seen) << "the object's transform was replaced";
    host.Step();  // the plain transform goes here, handing its watch back
    const uint64_t afterGone = Transform::PoseWatchValue(watch);
    Transform* next = GameObject::Create("Next")->transform();
    EXPECT_EQ(next->PoseWatch(), watch) << "the place is taken again";
    // The same number now belongs to another transform. Its value must differ both from the one
    // seen while the first lived and from the one read after it was gone.
    EXPECT_NE(Transform::PoseWatchValue(watch), seen);
    EXPECT_NE(Transform::PoseWatchValue(watch), afterGone);
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalPoseAsAsked) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition(Vec3{5, 5, 0});
    a->transform()->SetLocalScale(Vec3{2, 2, 2});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition(Vec3{7, 9, 0});

    // Keeping the world pose means solving for the local one: (7,9) minus (5,5) is (2,4), divided
    // by the parent's scale of 2 gives (1,2). The local scale is halved likewise, so the world
    // scale stays 1.
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), Vec3{7, 9, 0});
    ExpectNear(b->transform()->localPosition(), Vec3{1, 2, 0});
    ExpectNear(b->transform()->lossyScale(), Vec3{1, 1, 1});

    // With false the local values are kept instead, so the local (1,2,0) becomes the world
    // position once there is no parent.
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), Vec3{1, 2, 0});
}

TEST_F(HierarchyTest, CyclesAndDestroyedParentsAreRefused) {
    enginetest::LogCapture log(engine::LogLevel::Error);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    // The first call would put a beneath its own child, the second beneath itself. Both must leave
    // the tree untouched, or a walk up the parents would never end.
    a->transform()->SetParent(b->transform());
    a->transform()->SetParent(a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());

    GameObject* doomed = GameObject::Create("D");
    engine::Object::Destroy(doomed);
    // No step has run since Destroy, so the object can still be reached, yet it is already refused
    // as a parent.
    b->transform()->SetParent(doomed->transform());
    EXPECT_EQ(b->transform()->parent(), a->transform());
    // One error for each refused call: child as parent, self as parent, destroyed parent.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(HierarchyTest, SiblingIndexOrdersChildrenAndRoots) {
    GameObject* p = GameObject::Create("P");
    GameObject* c0 = GameObject::Create("c0", p->transform());
    GameObject* c1 = GameObject::Create("c1", p->transform());
    GameObject* c2 = GameObject::Create("c2", p->transform());
    // The children now read c2, c0, c1, which moves c0 to index 1.
    c2->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c2->transform());
    EXPECT_EQ(c0->transform()->GetSiblingIndex(), 1);
    c2->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), c2->transform());
    // An index past the end is clamped to the last place: c0, c1, c2 becomes c0, c2, c1.
    c1->transform()->SetSiblingIndex(99);
    EXPECT_EQ(c1->transform()->GetSiblingIndex(), 2);

    GameObject* r2 = GameObject::Create("R2");
    r2->transform()->SetAsFirstSibling();
    EXPECT_EQ(engine::World::Roots().front(), r2->transform());
    // Roots are ordered like siblings: R2 went to the front and pushed P from 0 to 1.
    EXPECT_EQ(p->transform()->GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, ComponentQueriesWalkTheRightScopes) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    // Created inactive, so its marker counts only in queries that pass true.
    GameObject* hidden = GameObject::Create("Hidden", root->transform(), false);
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafSpecial = leaf->AddComponent<SpecialMarker>();
    auto* hiddenMarker = hidden->AddComponent<SpecialMarker>();

    EXPECT_EQ(root->GetComponent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), leafSpecial);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafSpecial) << "self first";
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
    // The root's own marker and the leaf's special one. The hidden object's marker is the third
    // when inactive objects are included.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    // The object the search starts from is held to the same rule: being inactive itself, it finds
    // nothing unless asked to include such objects.
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), hiddenMarker);
    EXPECT_EQ(engine::FindObjectOfType<SpecialMarker>(), leafSpecial);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(leaf->GetComponent<Recorder>(), nullptr);
}

TEST_F(HierarchyTest, FindByNameAndPathSeesOnlyActiveObjects) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* off = GameObject::Create("Off", panel->transform(), false);

    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    // Without a leading slash a path may begin at any depth; with one, its first name must be a
    // root.
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr) << "anchored at a root";
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);
    // Unlike the global search, a lookup from a transform follows the path below it and finds
    // inactive objects as well.
    EXPECT_EQ(canvas->transform()->Find("Panel/Off"), off->transform());
}

TEST_F(HierarchyTest, TransformSubclassByCreateOrByReplacingThePlainOne) {
    GameObject* canvas = GameObject::Create<PanelTransform>("Canvas");
    ASSERT_NE(dynamic_cast<PanelTransform*>(canvas->transform()), nullptr);

    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Go", parent->transform());
    GameObject* sibling = GameObject::Create("Sibling", parent->transform());
    GameObject* child = GameObject::Create("Child", go->transform());
    go->transform()->SetLocalPosition(Vec3{3, 4, 0});
    // A Ref reads as empty once its object is gone, so it can be tested after the replacement
    // where a raw pointer could not.
    engine::Ref<Transform> oldTransform = go->transform();

    auto* panel = go->AddComponent<PanelTransform>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(go->transform(), panel);
    EXPECT_FALSE(oldTransform) << "the plain transform is gone";
    ExpectNear(panel->localPosition(), Vec3{3, 4, 0});
    EXPECT_EQ(panel->parent(), parent->transform());
    // The new transform takes over the old one's place among the siblings, its parent, children
    // and local position, rather than being appended at the end.
    EXPECT_EQ(panel->GetSiblingIndex(), 0);
    EXPECT_EQ(sibling->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(child->transform()->parent(), panel);
    EXPECT_EQ(go->GetComponent<Transform>(), panel);
    EXPECT_EQ(go->AddComponent<PanelTransform>(), panel) << "asking again returns the same";

    go->transform()->SetParent(canvas->transform());
    // Only the explicit SetParent is counted; taking over the parent during the replacement did
    // not call OnParentChanged.
    EXPECT_EQ(panel->parentChanges, 1);
    host.Step();  // the replaced transform's memory goes here
}
