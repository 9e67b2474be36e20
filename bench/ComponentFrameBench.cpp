// One frame of the component layer at 540×960 on the software renderer (the headless Host): 2,000
// SpriteRenderers, 200 UI Images and 50 Text labels. Goals: the whole frame ≤ 4 ms; the same frame's CPU side
// without drawing (building and sorting the draw commands) ≤ 0.5 ms; 50 unchanged labels rasterise nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Host.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The sprite loop lays these out 20 to a row, so 2,000 make rows 0 to 99, and its divisor 99
// depends on this count. A larger count would run rows past the top of the view.
constexpr int kSprites = 2000;
constexpr int kUiImages = 200;
constexpr int kLabels = 50;
// A board bubble is about 32 pixels at this resolution.
constexpr float kBubblePixels = 32.0f;

engine::testing::HostOptions BenchHost() {
    engine::testing::HostOptions options;
    options.assetsDir = std::string(PLINKORY_TEST_DATA_DIR) + "/render-comp";
    return options;
}

// Both anchors sit on the parent's {0, 0} corner, so `size` is the rectangle's full size and `at`
// is measured from that corner, whatever the parent's own size.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vec2 at, engine::Vec2 size) {
    auto* rt = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>(name, parent));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// The host is created in the initialiser list, before the first game object, and the benchmarks
// fetch the Presentation only once a Scene stands.
class Scene {
public:
    Scene() : host_(std::make_unique<engine::testing::Host>(BenchHost())) {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        // The size is half the view's height: 960 pixels over 16 units gives 60, and 540 pixels
        // give a width of 9 units, from -4.5 to 4.5.
        camera->SetOrthographicSize(8.0f);  // 60 pixels per unit
        const float ppu = 60.0f;
        const float size = kBubblePixels / ppu;
        // A bubble is 32 / 60 = 0.533 units, so column 0 is centred at -4.233 and column 19 at
        // 4.233, just inside the edges. Rows lie only 15.467 / 99 = 0.156 units apart, so
        // neighbouring rows overlap heavily.
        for (int i = 0; i < kSprites; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Bubble");
            go->transform()->SetPosition(engine::Vec3{-4.5f + size / 2 + (i % 20) * (9.0f - size) / 19.0f,
                                                      -8.0f + size / 2 + (i / 20) * (16.0f - size) / 99.0f, 0});
            // The 64-pixel bubble at 64 per unit is one unit: scaled to the bubble size.
            go->transform()->SetLocalScale(engine::Vec3{size, size, 1});
            if (i % 25 == 0) go->transform()->SetLocalRotation(15.0f);
            auto* r = go->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(i % 4 == 0 ? "star" : "bubble");
            // Orders cycle through 0 to 6 and every tenth sprite changes layer, so creation order
            // is not draw order and the sort has real work.
            r->SetSortingOrder(i % 7);
            if (i % 10 == 0) r->SetSortingLayerName("Animals");
            if (i % 3 == 0) r->SetAlpha(0.8f);
        }
        engine::GameObject* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({540, 960});
        engine::RectTransform* list = Rect("List", canvasGo->transform(), {270, 150}, {540, 200});
        list->gameObject()->AddComponent<engine::Mask>();
        for (int i = 0; i < kUiImages; ++i) {
            engine::Transform* parent = i >= 150 ? static_cast<engine::Transform*>(list) : canvasGo->transform();
            engine::Vec2 at{70.0f + (i % 4) * 130.0f, 940.0f - (i / 4) * 19.0f};
            // The last 50 images are placed inside the masked list. Their rows climb from 20 to
            // 248 while the list is 200 high, so the top ones give the mask something to cut.
            if (i >= 150) at = {70.0f + (i % 4) * 130.0f, 20.0f + ((i - 150) / 4) * 19.0f};
            auto* image = Rect("Image", parent, at, {120, 40})->gameObject()->AddComponent<engine::Image>();
            image->SetSprite(i % 2 ? "panel" : "row");
            image->SetType(i % 2 ? engine::ImageType::Sliced : engine::ImageType::Simple);
        }
        for (int i = 0; i < kLabels; ++i) {
            auto* text = Rect("Label", canvasGo->transform(), {140.0f + (i % 2) * 260.0f, 940.0f - i * 18.0f}, {240, 30})
                             ->gameObject()
                             ->AddComponent<engine::Text>();
            // The number makes every label's string different, so no label can reuse another's
            // rasterised text.
            text->SetText("Level " + std::to_string(i + 1) + " ★ 3");
            text->SetFontSize(20);
            text->SetColor({1, 1, 1, 1});
            if (i % 2) text->SetOutline(1, engine::Color::black());
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
        }
        host_->Step(2);  // rasterise everything once
    }

    // The host is released by hand because members are destroyed only after this body, which would
    // put its teardown after the assets folder is set back.
    ~Scene() {
        host_.reset();
        engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);  // a Host without its own keeps the last one
    }

    engine::testing::Host& host() { return *host_; }

private:
    std::unique_ptr<engine::testing::Host> host_;
};

// The counters describe the last frame drawn, not a sum over the iterations.
void BM_ComponentFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.host().Step();
    const auto& stats = engine::Presentation::Get()->lastRender();
    state.counters["drawn"] = stats.drawn;
    state.counters["sprites"] = stats.sprites;
    state.counters["ui"] = stats.uiItems;
}
BENCHMARK(BM_ComponentFrame)->Unit(benchmark::kMillisecond);

// Calling the presentation directly leaves the rest of the host's step out of the measured time.
void BM_ComponentFrameCpuWithoutRendering(benchmark::State& state) {
    Scene scene;
    engine::Presentation* p = engine::Presentation::Get();
    for (auto _ : state) p->RenderFrame(false);
    state.counters["sprites"] = p->lastRender().sprites;
    state.counters["ui"] = p->lastRender().uiItems;
}
BENCHMARK(BM_ComponentFrameCpuWithoutRendering)->Unit(benchmark::kMicrosecond);

void BM_ComponentUnchangedLabels(benchmark::State& state) {
    Scene scene;
    engine::TextRenderer& text = engine::Presentation::Get()->text();
    // Taken after the Scene's warm-up steps, so the first rasterising of the labels is not
    // counted. The difference covers all iterations together: one label redrawn each frame would
    // show as the iteration count, while unchanged labels should leave 0.
    const uint64_t before = text.RasterisationCount();
    for (auto _ : state) scene.host().Step();
    state.counters["rasterisations"] = static_cast<double>(text.RasterisationCount() - before);
}
BENCHMARK(BM_ComponentUnchangedLabels)->Unit(benchmark::kMillisecond);

}  // namespace
