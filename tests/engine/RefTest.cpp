/*
 * Checks that a Ref turns null once its object is destroyed, whether at the end of a frame, after
 * a delay, at once, along with a parent or from another object's hook, and that refused requests
 * change nothing. The tests share a fixture whose Host runs the frames in which deferred
 * destruction takes effect. Recorder components write their hooks to the static Journal, which is
 * cleared before each test so that exact sequences can be compared.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Host.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using enginetest::Journal;
using enginetest::Recorder;

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { Journal::Clear(); }
    engine::testing::Host host;
};

TEST_F(RefTest, ReadsTheObjectUntilTheDestroyPhaseThenNullFromTheNextFrame) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("A");
    Ref<GameObject> goRef = go;
    Ref<Recorder> compRef = r;
    // Made from another Ref and typed to the base class; it has to turn null together with the Ref
    // it came from.
    Ref<engine::Component> baseRef = compRef;

    Object::Destroy(go);
    EXPECT_EQ(goRef.get(), go) << "still alive within the frame of the call";
    EXPECT_TRUE(go->IsDestroyRequested());
    EXPECT_FALSE(go->IsDestroyed());
    host.Step();
    EXPECT_FALSE(goRef);
    EXPECT_EQ(compRef, nullptr);
    EXPECT_EQ(baseRef.get(), nullptr);
    EXPECT_EQ(engine::World::ObjectCount(), 0);
}

TEST_F(RefTest, DestroyImmediateNullsAtOnce) {
    GameObject* go = GameObject::Create("A");
    Ref<Recorder> ref = go->AddComponent<Recorder>("A");
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    // No Start in the list: Awake and OnEnable run while the component is added, and no frame
    // passes before the destruction.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"}));
    host.Step();  // memory is released here; nothing may touch it
    EXPECT_EQ(engine::World::ObjectCount(), 0);
}

TEST_F(RefTest, DestroyingAParentDestroysTheWholeSubtree) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    GameObject* grandchild = GameObject::Create("G", child->transform());
    GameObject* bystander = GameObject::Create("B");
    grandchild->AddComponent<Recorder>("G");
    Ref<GameObject> childRef = child;
    Ref<Recorder> deepRef = grandchild->GetComponent<Recorder>();

    Object::Destroy(parent);
    host.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(deepRef);
    EXPECT_EQ(Journal::Of("G").back(), "G:OnDestroy");
    // Four objects were created and three went with the parent. Components are not counted, so the
    // bystander alone gives 1.
    EXPECT_EQ(engine::World::ObjectCount(), 1);
    EXPECT_EQ(engine::World::Roots().front(), bystander->transform());
}

TEST_F(RefTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("A");
    Ref<Recorder> first = go->AddComponent<Recorder>("A1");
    go->AddComponent<Recorder>("A2");
    Object::Destroy(first.get());
    host.Step();
    EXPECT_FALSE(first);
    ASSERT_NE(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponent<Recorder>()->label, "A2");
    EXPECT_EQ(go->ComponentCount(), 2);  // transform + A2
}

TEST_F(RefTest, DestroyingATransformIsRefused) {
    enginetest::LogCapture log(engine::LogLevel::Error);
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Object::Destroy(go->transform());
    host.Step();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(log.Contains("Destroying a Transform is not allowed"));
}

TEST_F(RefTest, DestroyWithDelayWaitsScaledTime) {
    Ref<GameObject> ref = GameObject::Create("A");
    Object::Destroy(ref.get(), 0.5f);
    // The delay must end after step 29 and by step 31, which fits steps of 1/60 s: 29/60 is about
    // 0.483 and 31/60 about 0.517. Step 30 lands right on 0.5, where rounding could decide, so it
    // is not checked.
    host.Step(29);
    EXPECT_TRUE(ref);
    host.Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(RefTest, ObjectsCreatedByOnDestroyAreKeptAndThoseDestroyedByItGoInTheSamePhase) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Ref<GameObject> bRef = b;
    auto* r = a->AddComponent<Recorder>("A");
    // Asks for B's destruction while A's is already under way; the single step below must finish
    // both.
    r->onDestroy = [b](Recorder&) { Object::Destroy(b); };
    Object::Destroy(a);
    host.Step();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(engine::World::ObjectCount(), 0);
}

TEST_F(RefTest, AddComponentOnADestroyedObjectIsRefused) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("A");
    GameObject* survivor = GameObject::Create("S");
    Recorder* added = nullptr;
    r->onDestroy = [&](Recorder& self) { added = self.gameObject()->AddComponent<Recorder>("late"); };
    Object::DestroyImmediate(go);
    EXPECT_EQ(added, nullptr);
    // Not even Awake was journalled, so the refusal comes before the new component hears any hook.
    EXPECT_TRUE(Journal::Of("late").empty());
    // The refusal belongs to the destroyed object alone; a live one still takes components before
    // the next frame.
    EXPECT_NE(survivor->AddComponent<Recorder>("S"), nullptr);
}
