// Sprites that sit still queue the command they queued the frame before. These cases build a small world, let
// it sit still a few frames, change it, and compare the next frame's screen with that of the same world built
// in its changed state from scratch: a kept command that should have been made again shows as a wrong pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CompTestSupport.h"
#include "engine/app/App.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"
#include "support/FrameCompare.h"

namespace {

using engine::Color;
using engine::Vec3;

using testsupport::Differing;

// Returns the frame by value, so pictures taken at different steps stay apart and can be compared
// after later steps have drawn over the screen.
std::vector<uint32_t> Screen() { return testsupport::ReadFrame(); }

// A camera; a parent (under a top object) carrying two overlapping sprites (a tinted row over a bubble); a star
// on its own that overlaps the row, below it in order; a bubble in the "Animals" layer above everything.
struct World {
    engine::Camera* camera = nullptr;
    engine::Transform* top = nullptr;
    engine::Transform* parent = nullptr;
    engine::SpriteRenderer* row = nullptr;
    engine::SpriteRenderer* bubble = nullptr;
    engine::SpriteRenderer* star = nullptr;
    engine::SpriteRenderer* animal = nullptr;
};

// A null parent makes a root object, for which the local position is also its place in the world.
// The order only ranks sprites within one sorting layer.
engine::SpriteRenderer* Sprite(const char* name, engine::Transform* parent, const char* picture, Vec3 at, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(picture);
    r->SetSortingOrder(order);
    return r;
}

// Must build the same world on each call, because the tests compare the screens of two separate
// builds pixel by pixel.
World Build() {
    World w;
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    w.camera = cam->AddComponent<engine::Camera>();
    w.camera->SetOrthographicSize(4.8f);
    w.camera->SetBackgroundColor(Color{0.2f, 0.3f, 0.5f, 1.0f});
    w.top = engine::GameObject::Create("Top")->transform();
    w.parent = engine::GameObject::Create("Parent", w.top)->transform();
    w.parent->SetPosition(Vec3{0.5f, 0.5f, 0.0f});
    // With the parent at (0.5, 0.5), the bubble lands at (0.7, 0.5) and the row at (0.5, 0.6),
    // close to the star at (0.3, 0.7). This overlap lets a wrong drawing order show in the pixels.
    w.bubble = Sprite("Bubble", w.parent, "bubble", Vec3{0.2f, 0.0f, 0.0f}, 1);
    w.row = Sprite("Row", w.parent, "row", Vec3{0.0f, 0.1f, 0.0f}, 2);
    w.row->SetColor(Color{1.0f, 0.6f, 0.6f, 0.9f});
    w.star = Sprite("Star", nullptr, "star", Vec3{0.3f, 0.7f, 0.0f}, 0);
    w.animal = Sprite("Animal", nullptr, "bubble", Vec3{-1.5f, -2.0f, 0.0f}, 0);
    w.animal->SetSortingLayerName("Animals");
    return w;
}

// Destroys the roots that Build made; the parent, row and bubble go with the top. The row's
// pointer is left alone because a case may already have destroyed that sprite. A parent moved
// under the star goes with the star instead.
void DestroyAll(World& w) {
    // The casts give the list one element type, without which the braces could not mix cameras,
    // transforms and sprite renderers.
    for (engine::Component* c : {static_cast<engine::Component*>(w.camera), static_cast<engine::Component*>(w.top),
                                 static_cast<engine::Component*>(w.star), static_cast<engine::Component*>(w.animal)}) {
        engine::GameObject::Destroy(c->gameObject());
    }
}

// A transform of another kind that an object's plain one can be replaced with.
class OtherTransform : public engine::Transform {};

// The change runs on two worlds, the one that sat still and the fresh one, so it may depend on
// nothing but the world passed in.
struct Case {
    const char* name;
    std::function<void(World&)> change;
};

// GoogleTest finds this overload when it prints a parameter; without it a failure would show the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RenderStillSpritesTest : public ::testing::TestWithParam<Case> {
protected:
    // Declared before the host because the host is built from its options; members are initialized
    // in this order and destroyed in reverse.
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
};

TEST_P(RenderStillSpritesTest, AChangeAfterStillFramesDrawsAsTheChangedWorldBuiltAfresh) {
    const Case& test = GetParam();
    World still = Build();
    host.Step(4);
    const std::vector<uint32_t> before = Screen();
    test.change(still);
    // A single step, so the screen read next is the very first frame after the change, where an
    // outdated kept command would show.
    host.Step();
    const std::vector<uint32_t> changed = Screen();
    // Further still frames catch a command that was right when remade but is kept or reused
    // wrongly afterwards.
    host.Step(2);
    const std::vector<uint32_t> settled = Screen();

    DestroyAll(still);
    // One frame passes between the two worlds, so the old one is gone before the fresh one is
    // built.
    host.Step();
    World fresh = Build();
    // Applied before the fresh world's first step, so no frame of its unchanged state exists from
    // which a command could be kept.
    test.change(fresh);
    host.Step(2);
    const std::vector<uint32_t> truth = Screen();

    // Guards the two checks below: a change that leaves the picture as it was would let them pass
    // even if stale commands were drawn.
    EXPECT_GT(Differing(before, truth), 0u) << "the change shows nothing";
    EXPECT_EQ(Differing(changed, truth), 0u) << "the frame of the change";
    EXPECT_EQ(Differing(settled, truth), 0u) << "the frames after it";
}

const Case kCases[] = {
    {"TheParentMoves", [](World& w) { w.parent->SetPosition(Vec3{-0.7f, 0.9f, 0.0f}); }},
    {"TheParentTurns", [](World& w) { w.parent->SetLocalRotation(30.0f); }},
    {"TheParentIsScaled", [](World& w) { w.parent->SetLocalScale(Vec3{1.5f, 0.75f, 1.0f}); }},
    {"TheTopMoves", [](World& w) { w.top->SetLocalPosition(Vec3{0.8f, -0.6f, 0.0f}); }},
    {"TheTopIsHidden", [](World& w) { w.top->gameObject()->SetActive(false); }},
    {"ASpriteMovesUnderItsParent", [](World& w) { w.row->transform()->SetLocalPosition(Vec3{0.4f, -0.3f, 0.0f}); }},
    {"ASpriteChangesParent", [](World& w) { w.star->transform()->SetParent(w.parent, false); }},
    {"TheParentChangesParent", [](World& w) { w.parent->SetParent(w.star->transform(), false); }},
    {"ASpritesTransformIsReplacedAndMoves", [](World& w) {
         w.row->gameObject()->AddComponent<OtherTransform>()->SetLocalPosition(Vec3{-0.5f, 0.4f, 0.0f});
     }},
    {"ASpriteShowsAnotherPicture", [](World& w) { w.row->SetSprite("panel"); }},
    {"ASpriteLosesItsPicture", [](World& w) { w.row->SetSprite(std::string_view{}); }},
    {"ASpriteIsRecoloured", [](World& w) { w.row->SetColor(Color{0.3f, 1.0f, 0.3f, 1.0f}); }},
    {"ASpriteFades", [](World& w) { w.row->SetAlpha(0.3f); }},
    {"ASpriteFadesOut", [](World& w) { w.row->SetAlpha(0.0f); }},
    {"ASpriteIsMirrored", [](World& w) { w.bubble->SetFlipX(true); w.row->SetFlipY(true); }},
    {"ASpriteComesOnTop", [](World& w) { w.star->SetSortingOrder(5); }},
    {"ASpriteGoesToAnotherLayer", [](World& w) { w.row->SetSortingLayerName("Background"); }},
    {"ASpriteIsSwitchedOff", [](World& w) { w.row->SetEnabled(false); }},
    {"ASpriteIsDestroyed", [](World& w) { engine::Object::DestroyImmediate(w.row); }},
    {"ANewSpriteComesBetweenTwo", [](World& w) { Sprite("Late", w.parent, "star", Vec3{0.1f, 0.05f, 0.0f}, 1); }},
    {"ASpriteLeavesTheCamerasLayers", [](World& w) {
         // Clears bit 8 and leaves the other bits set, so the camera skips the row only once its
         // object is put in layer 8.
         w.camera->SetCullingMask(~(1u << 8));
         w.row->gameObject()->SetLayer(8);
     }},
    {"ASpritesObjectIsHidden", [](World& w) { w.bubble->gameObject()->SetActive(false); }},
    {"ASpriteLeavesTheView", [](World& w) { w.star->transform()->SetPosition(Vec3{9.0f, 0.0f, 0.0f}); }},
    {"TheCameraMoves", [](World& w) { w.camera->transform()->SetPosition(Vec3{0.6f, -0.4f, 0.0f}); }},
    {"TheCameraZooms", [](World& w) { w.camera->SetOrthographicSize(3.0f); }},
    {"TheCameraDrawsIntoPartOfTheScreen", [](World& w) { w.camera->SetRect({0.0f, 0.0f, 0.6f, 0.7f}); }},
    {"TheSpritesRastersAreDropped", [](World& w) {
         engine::SpriteLibrary::ReleaseRasters();
         // Dropping the rasters alone should leave the picture as it was and fail the check that
         // the change shows, so the star is also faded. The other sprites stay untouched and must
         // still draw correctly.
         w.star->SetColor(Color{1, 1, 1, 0.5f});
     }},
};

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Changes, RenderStillSpritesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sprite that moves back and forth off the screen and in again: the kept cull must not outlive the move.
TEST(RenderStillSpritesCullTest, ASpriteCulledAndBackIsDrawnAgain) {
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    World w = Build();
    host.Step(3);
    const std::vector<uint32_t> in = Screen();
    const size_t commands = engine::Presentation::Get()->lastFrame().Size();
    w.star->transform()->SetPosition(Vec3{20.0f, 0.0f, 0.0f});
    host.Step(3);
    EXPECT_GT(Differing(in, Screen()), 0u);
    // Of the four sprites, the row, the bubble and the animal remain; the star's single command is
    // the one missing from the list.
    EXPECT_EQ(engine::Presentation::Get()->lastRender().sprites, 3);
    EXPECT_EQ(engine::Presentation::Get()->lastFrame().Size(), commands - 1);
    // The same point Build gave the star, which has no parent, so the frame must match the first
    // one exactly, after just one step.
    w.star->transform()->SetPosition(Vec3{0.3f, 0.7f, 0.0f});
    host.Step();
    EXPECT_EQ(Differing(in, Screen()), 0u);
    EXPECT_EQ(engine::Presentation::Get()->lastRender().sprites, 4);
    EXPECT_EQ(engine::Presentation::Get()->lastFrame().Size(), commands);
}

// What changes while a sprite is off (switched off, or its object hidden) shows when it comes back.
TEST(RenderStillSpritesBackTest, ASpriteBackOnShowsWhatChangedWhileItWasOff) {
    struct Way {
        const char* name;
        std::function<void(World&, bool)> show;
    };
    // The second way also hides the bubble, which shares the row's parent.
    const Way ways[] = {
        {"switched", [](World& w, bool on) { w.row->SetEnabled(on); }},
        {"its parent hidden", [](World& w, bool on) { w.parent->gameObject()->SetActive(on); }},
    };
    auto changeWhileOff = [](World& w) {
        w.row->SetColor(Color{0.2f, 0.9f, 1.0f, 1.0f});
        // Order -1 puts the row beneath both the star (0) and the bubble (1), so an outdated order
        // shows where they overlap.
        w.row->SetSortingOrder(-1);
        w.row->transform()->SetLocalPosition(Vec3{-0.3f, 0.2f, 0.0f});
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets its own host, so nothing kept during the first run reaches the second.
        comp_test::CompAssetsHost assets;
        engine::testing::Host host{assets.options};
        World w = Build();
        host.Step(3);
        way.show(w, false);
        host.Step(2);
        changeWhileOff(w);
        // Frames pass with the changes made and the row still off, so by its return they are no
        // longer new.
        host.Step(2);
        way.show(w, true);
        host.Step();
        const std::vector<uint32_t> back = Screen();
        host.Step(2);
        const std::vector<uint32_t> settled = Screen();

        DestroyAll(w);
        host.Step();
        World fresh = Build();
        // This world gets the same changes but its row is never off, which makes it the reference
        // for both checks.
        changeWhileOff(fresh);
        host.Step(2);
        const std::vector<uint32_t> truth = Screen();
        EXPECT_EQ(Differing(back, truth), 0u) << "the frame it came back";
        EXPECT_EQ(Differing(settled, truth), 0u) << "the frames after";
    }
}

}  // namespace
