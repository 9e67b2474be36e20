// The tester tools' ImGui layer over a running game: who gets a click, and when the overlay is drawn.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ProcessTempDir.h"
#include "tester/ImGuiLayer.h"

namespace {

// A 200x200 ImGui window at the top left holding one button that fills it.
class ProbeWindow : public engine::Component {
public:
    int clicks = 0;
    void Register() {
        id = tester::ImGuiLayer::Add(this, [this] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(200, 200));
            ImGui::Begin("Probe", nullptr, ImGuiWindowFlags_NoDecoration);
            if (ImGui::Button("Hit", ImVec2(180, 180))) ++clicks;
            ImGui::End();
        });
    }
    int id = 0;
};

class ImGuiLayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tester::ImGuiLayer::InstallForEveryApp(); }

    void SetUp() override {
        host = std::make_unique<engine::testing::Host>();
        // The game: one red button over the whole screen.
        engine::GameObject* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({540.0f, 960.0f});
        engine::GameObject* buttonObject = engine::GameObject::Create<engine::RectTransform>("Backdrop",
                                                                                            canvasObject->transform());
        auto* rect = engine::RectTransform::Of(buttonObject);
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        buttonObject->AddComponent<engine::Image>()->SetColor(engine::Color::red());
        buttonObject->AddComponent<engine::Button>()->onClick.Add(this, [this] { ++gameClicks; });
        probe = engine::GameObject::Create("Tester")->AddComponent<ProbeWindow>();
        probe->Register();
        host->Step(3);
    }

    // The colour of one pixel of the frame as the player sees it.
    SDL_Color PixelAt(int x, int y) {
        const std::string path = (testsupport::ProcessTempDir("imgui-layer-test") / "frame.png").string();
        EXPECT_TRUE(host->SaveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr);
        SDL_Color c{0, 0, 0, 0};
        if (loaded == nullptr) return c;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        c = {p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        std::filesystem::remove(path);
        return c;
    }

    std::unique_ptr<engine::testing::Host> host;
    ProbeWindow* probe = nullptr;
    int gameClicks = 0;
};

TEST_F(ImGuiLayerTest, AClickOnTheWindowStaysWithItAndOneBesideItReachesTheGame) {
    ASSERT_TRUE(tester::ImGuiLayer::Ready());
    host->MouseMove(100, 100);
    host->Step();
    host->Click(100, 100);
    host->Step(2);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(gameClicks, 0);

    // A press that arrives with the pointer, without a move before it, is judged where it lands.
    host->Click(400, 700);
    host->Step(2);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(gameClicks, 1);
    host->Click(50, 150);
    host->Step(2);
    EXPECT_EQ(probe->clicks, 2);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(ImGuiLayerTest, TheWindowIsDrawnOverTheGameAndGoesWithItsOwner) {
    const SDL_Color over = PixelAt(100, 100);
    const SDL_Color beside = PixelAt(400, 700);
    EXPECT_EQ(beside.r, 255);
    EXPECT_EQ(beside.g, 0);
    EXPECT_FALSE(over.r == 255 && over.g == 0 && over.b == 0) << "the window is not on the frame";
    EXPECT_TRUE(engine::App::Current()->overlayActive());

    // Inactive: not drawn, still registered.
    probe->gameObject()->SetActive(false);
    const int drawn = tester::ImGuiLayer::FramesDrawn();
    host->Step(2);
    EXPECT_EQ(tester::ImGuiLayer::FramesDrawn(), drawn);
    EXPECT_EQ(tester::ImGuiLayer::Count(), 1);

    // Destroyed: dropped, and the next frames are the game's alone again.
    engine::Object::Destroy(probe->gameObject());
    host->Step(2);
    EXPECT_EQ(tester::ImGuiLayer::Count(), 0);
    EXPECT_FALSE(engine::App::Current()->overlayActive());
    const SDL_Color after = PixelAt(100, 100);
    EXPECT_EQ(after.r, 255);
    EXPECT_EQ(after.g, 0);
}

}  // namespace
