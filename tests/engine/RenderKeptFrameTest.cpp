// Frames that draw only what changed: a frame like the last one draws and presents nothing; a changed one
// draws the rectangles under what moved, appeared, went or changed its look, and the kept picture is then,
// pixel for pixel, what drawing the whole frame gives.
#include <gtest/gtest.h>

#include <cmath>

#include "CompPictures.h"
#include "CompTestSupport.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"
#include "support/FrameCompare.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Moves, spins, fades and recolours its object a little every frame, each by its own rule.
class Wobble : public engine::Component {
public:
    enum class Kind { Slide, Spin, Fade, Grow };
    explicit Wobble(Kind kind) : kind_(kind) {}

protected:
    void Update() override {
        const float t = static_cast<float>(engine::Time::frameCount());
        engine::Transform* tr = transform();
        switch (kind_) {
            case Kind::Slide: tr->SetPosition(Vec3{-1.5f + 0.037f * std::fmod(t, 80.0f), 1.0f, 0.0f}); break;
            case Kind::Spin: tr->SetRotation(7.5f * t); break;
            case Kind::Fade:
                if (auto* r = GetComponent<engine::SpriteRenderer>()) r->SetColor(Color{1, 1, 1, 0.5f + 0.5f * std::sin(t / 9)});
                break;
            case Kind::Grow: tr->SetLocalScale(Vec3{1.0f + 0.02f * std::fmod(t, 30.0f), 1.0f, 1.0f}); break;
        }
    }

private:
    Kind kind_;
};

class RenderKeptFrame : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};

    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(4.8f);
        camera->SetBackgroundColor(Color{0.2f, 0.3f, 0.5f, 1.0f});
    }

    engine::SpriteRenderer* Sprite(const char* name, Vec3 at, int order) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite("row");
        r->SetSortingOrder(order);
        return r;
    }

    const engine::RenderStats& Stats() const { return engine::Presentation::Get()->lastRender(); }
    long long ScreenPixels() const { return 540LL * 960LL; }
};

TEST_F(RenderKeptFrame, AStillFrameDrawsAndPresentsNothing) {
    Sprite("Still", Vec3{0, 0, 0}, 0);
    host.Step(2);
    host.Step();
    EXPECT_TRUE(Stats().unchanged);
    EXPECT_EQ(Stats().drawn, 0);
    EXPECT_EQ(testsupport::CompareKeptWithWholeRedraw().differing, 0);
}

TEST_F(RenderKeptFrame, OneMovingSpriteRedrawsOnlyAroundItsOldAndNewPlace) {
    for (int i = 0; i < 12; ++i) Sprite("Row", Vec3{-2.0f + 0.35f * i, -2.0f, 0.0f}, i);
    Sprite("Mover", Vec3{0, 1, 0}, 20)->gameObject()->AddComponent<Wobble>(Wobble::Kind::Slide);
    host.Step(3);
    EXPECT_FALSE(Stats().unchanged);
    EXPECT_GT(Stats().dirtyPixels, 0);
    EXPECT_LT(Stats().dirtyPixels, ScreenPixels() / 20);
    const testsupport::FrameDifference d = testsupport::CompareKeptWithWholeRedraw();
    EXPECT_EQ(d.differing, 0) << d.Describe();
}

TEST_F(RenderKeptFrame, EveryKindOfChangeLeavesTheWholeRedrawsPicture) {
    // Overlapping sprites that slide, spin, fade and grow, a particle fountain, UI images appearing and going
    // and one changing its colour, a sprite whose order among the others changes: after each frame the kept
    // picture must equal the whole redraw.
    Sprite("Base", Vec3{0, 0, 0}, 0);
    Sprite("Slide", Vec3{0, 1, 0}, 3)->gameObject()->AddComponent<Wobble>(Wobble::Kind::Slide);
    Sprite("Spin", Vec3{0.2f, 0.9f, 0}, 2)->gameObject()->AddComponent<Wobble>(Wobble::Kind::Spin);
    Sprite("Fade", Vec3{-0.2f, 1.1f, 0}, 4)->gameObject()->AddComponent<Wobble>(Wobble::Kind::Fade);
    Sprite("Grow", Vec3{0.4f, 1.0f, 0}, 1)->gameObject()->AddComponent<Wobble>(Wobble::Kind::Grow);
    engine::SpriteRenderer* swapper = Sprite("Swapper", Vec3{0.1f, 1.05f, 0}, 0);

    engine::GameObject* fountain = engine::GameObject::Create("Fountain");
    fountain->transform()->SetPosition(Vec3{-1.0f, -1.0f, 0.0f});
    auto* particles = fountain->AddComponent<engine::ParticleSystem>();
    engine::ParticleEmitterSettings s;
    s.rate = 40.0f;
    s.speedMin = 0.5f;
    s.speedMax = 2.0f;
    s.sizeMin = 0.1f;
    s.sizeMax = 0.3f;
    s.spinMin = -90.0f;
    s.spinMax = 90.0f;
    s.seed = 7;
    particles->SetSettings(s);
    particles->SetSprite("row");
    particles->Play();

    engine::Canvas* canvas = comp_test::MakeCanvas();
    engine::Image* panel = comp_test::MakeImage("Panel", canvas->transform(), {270, 200}, {300, 120},
                                                Color{1, 1, 1, 0.6f});
    engine::Image* blink = nullptr;

    for (int frame = 0; frame < 40; ++frame) {
        bool destroyed = false;
        if (frame % 7 == 3) swapper->SetSortingOrder(swapper->sortingOrder() == 0 ? 5 : 0);
        panel->SetColor(Color{1.0f, 0.5f + 0.01f * frame, 0.3f, 0.6f});
        if (frame % 10 == 5) {
            if (blink == nullptr) {
                blink = comp_test::MakeImage("Blink", canvas->transform(), {100, 700}, {80, 80}, Color::white());
            } else {
                engine::Object::Destroy(blink->gameObject());
                blink = nullptr;
                destroyed = true;
            }
        }
        host.Step();
        // A destroy takes effect after the frame has drawn: the next frame shows it gone.
        if (destroyed) continue;
        const testsupport::FrameDifference d = testsupport::CompareKeptWithWholeRedraw();
        ASSERT_EQ(d.differing, 0) << "frame " << frame << ": " << d.Describe();
    }
}

TEST_F(RenderKeptFrame, AScreenshotIsTheWholeFrame) {
    Sprite("Mover", Vec3{0, 1, 0}, 0)->gameObject()->AddComponent<Wobble>(Wobble::Kind::Slide);
    host.Step(5);
    const std::string file = (host.DataDir() / "whole.png").string();
    ASSERT_TRUE(host.SaveScreenshot(file));
    EXPECT_EQ(Stats().dirtyPixels, ScreenPixels());
    // The camera's background is the one fill of the screen; nothing clears it black first.
    const comp_test::Rgba corner = comp_test::PixelOf(file, 2, 2);
    EXPECT_EQ(corner.r, 51);
    EXPECT_EQ(corner.b, 128);
}

}  // namespace
