// The picture plan: what a scene rasterised is remembered across runs, prepared while the scene before it shows,
// and a damaged plan file is logged and ignored.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/PicturePlan.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogRecorder;
using testing_support::RenderData;
using testing_support::SoftwareTarget;

constexpr int MAP = 4;
constexpr int GAME = 5;

// A small assets folder (two pictures) and a data folder, both fresh for each test.
class PicturePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs the cases side by side, each in its own process.
        root_ = fs::temp_directory_path() / ("plinkory-picture-plan-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(Assets() / "Sprites");
        fs::create_directories(Data());
        fs::copy_file(RenderData("bubble.svg"), Assets() / "Sprites" / "Bubble.svg");
        fs::copy_file(RenderData("background.svg"), Assets() / "Sprites" / "Back.svg");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Assets() const { return root_ / "assets"; }
    fs::path Data() const { return root_ / "data"; }
    std::string Picture(const std::string& name) const { return (Assets() / "Sprites" / name).string(); }
    void WritePlan(const std::string& text) const { std::ofstream(Data() / PicturePlan::FILE_NAME) << text; }
    void WriteShipped(const std::string& text) const {
        fs::create_directories((Assets() / PicturePlan::SHIPPED_FILE).parent_path());
        std::ofstream(Assets() / PicturePlan::SHIPPED_FILE) << text;
    }

    /// One run of the game: a cache whose rasterisations are noted for `scene`, as the presentation does.
    struct Run {
        Run(const fs::path& assets, const fs::path& data)
            : cache(target.Renderer()), plan(cache, assets, data) {
            cache.SetDecodeListener([this](const std::string& path, int w, int h) { plan.Noted(scene, path, w, h); });
        }
        void Show(int s) {
            scene = s;
            plan.Poll(s);
        }
        SoftwareTarget target{16, 16};
        TextureCache cache;
        PicturePlan plan;
        int scene = -1;
    };

    fs::path root_;
};

// A picture's rows, copied: a texture's pixels live only as long as the run that made it.
std::vector<uint8_t> PixelsOf(const Texture& t) {
    const SDL_Surface* s = t.Pixels();
    std::vector<uint8_t> out;
    if (s == nullptr) return out;
    out.reserve(static_cast<size_t>(s->w) * s->h * 4 + 8);
    for (const int side : {s->w, s->h}) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&side);
        out.insert(out.end(), bytes, bytes + sizeof side);
    }
    for (int row = 0; row < s->h; ++row) {
        const auto* from = static_cast<const uint8_t*>(s->pixels) + row * s->pitch;
        out.insert(out.end(), from, from + static_cast<size_t>(s->w) * 4);
    }
    return out;
}

TEST_F(PicturePlanTest, TheNextScenesPicturesAreReadyBeforeItShowsInALaterRun) {
    std::vector<uint8_t> firstBack;
    {
        Run first(Assets(), Data());
        first.Show(MAP);
        first.cache.Load(Picture("Bubble.svg"), 24, 0);
        first.Show(GAME);
        firstBack = PixelsOf(*first.cache.Load(Picture("Back.svg"), 45, 0));
        first.cache.Load(Picture("Bubble.svg"), 40, 0);
        first.cache.Load(RenderData("star.svg"), 16, 0);  // not one of the game's pictures: never planned
        first.Show(MAP);
        first.plan.Save();
        EXPECT_EQ(first.plan.PreparedCount(), 0u);  // what the game needs is cached already
    }

    Run second(Assets(), Data());
    second.Show(MAP);
    second.plan.Finish();
    EXPECT_EQ(second.plan.PreparedCount(), 2u);
    EXPECT_TRUE(second.cache.Contains(Picture("Back.svg"), 45, 0));
    EXPECT_TRUE(second.cache.Contains(Picture("Bubble.svg"), 40, 0));
    EXPECT_FALSE(second.cache.Contains(Picture("Bubble.svg"), 24, 0));  // the map's own: it asks for it itself
    EXPECT_FALSE(second.cache.Contains(RenderData("star.svg"), 16, 0));

    second.Show(GAME);
    const auto back = second.cache.Load(Picture("Back.svg"), 45, 0);
    second.cache.Load(Picture("Bubble.svg"), 40, 0);
    EXPECT_EQ(second.cache.DecodeCount(), 0u);
    EXPECT_FALSE(firstBack.empty());
    EXPECT_EQ(PixelsOf(*back), firstBack);
}

struct DamagedPlan {
    const char* name;
    std::string text;
    const char* logged;
    size_t prepared;  // of the one good line, where the file is a plan at all
};

class DamagedPlanTest : public PicturePlanTest, public ::testing::WithParamInterface<DamagedPlan> {};

TEST_P(DamagedPlanTest, IsLoggedAndWhatIsSoundStillServes) {
    const DamagedPlan& c = GetParam();
    WritePlan(c.text);
    LogRecorder log;
    Run run(Assets(), Data());
    EXPECT_EQ(log.Count(c.logged), 1) << c.text;
    run.Show(MAP);
    run.plan.Finish();
    EXPECT_EQ(run.plan.PreparedCount(), c.prepared);
    // Nothing outside the assets folder was read or made.
    EXPECT_FALSE(run.cache.Contains((Assets() / "../outside.svg").string(), 32, 0));
}

const std::string GOOD = "p 5 45 0 7 Sprites/Back.svg\nn 4 5\n";

INSTANTIATE_TEST_SUITE_P(
    PicturePlan, DamagedPlanTest,
    ::testing::Values(
        DamagedPlan{"ForeignFile", "something else\n" + GOOD, "is not a picture plan", 0},
        DamagedPlan{"EmptyFile", "", "is not a picture plan", 0},
        DamagedPlan{"PathsLeavingTheAssets",
                    "plinkory-pictures 1\n" + GOOD + "p 5 32 0 1 ../outside.svg\np 5 32 0 1 /etc/x.svg\n"
                    "p 5 32 0 1 Sprites/../../outside.svg\np 5 32 0 1 Sprites\\\\Back.svg\n",
                    "4 bad lines skipped", 1},
        DamagedPlan{"NumbersOutOfRange",
                    "plinkory-pictures 1\n" + GOOD + "p 99 45 0 1 Sprites/Back.svg\np 5 -1 0 1 Sprites/Back.svg\n"
                    "p 5 99999 0 1 Sprites/Back.svg\np 5 45 0 -3 Sprites/Back.svg\nn 4 99\nn 4 5 6\n",
                    "6 bad lines skipped", 1},
        DamagedPlan{"TruncatedAndUnknownLines", "plinkory-pictures 1\n" + GOOD + "p 5 45 0 Sprites/Back.svg\nn\nq 1 2 3\nPNG\n",
                    "4 bad lines skipped", 1},
        DamagedPlan{"NotAPicture", "plinkory-pictures 1\n" + GOOD + "p 5 32 0 1 Sprites/Back.png\n",
                    "1 bad lines skipped", 1}),
    [](const ::testing::TestParamInfo<DamagedPlan>& info) { return std::string(info.param.name); });

TEST_F(PicturePlanTest, APictureThatCannotBeMadeIsLeftToTheScene) {
    WritePlan("plinkory-pictures 1\np 5 32 0 9 Sprites/Gone.svg\n" + GOOD);
    Run run(Assets(), Data());
    LogRecorder log;
    run.Show(MAP);
    run.plan.Finish();
    EXPECT_EQ(run.plan.PreparedCount(), 1u);
    EXPECT_EQ(log.Lines().size(), 0u);  // the scene logs it when it asks for it
    run.Show(GAME);
    EXPECT_TRUE(run.cache.Load(Picture("Gone.svg"), 32, 0)->IsPlaceholder());
}

TEST_F(PicturePlanTest, TheLatestNeededComeFirstAndAnOldOneOverTheBudgetWaitsForItsScene) {
    // The old picture alone would fill the whole budget (2048 x 2048 x 4 bytes).
    WritePlan("plinkory-pictures 1\np 5 2048 0 3 Sprites/Back.svg\np 5 40 0 8 Sprites/Bubble.svg\nn 4 5\n");
    Run run(Assets(), Data());
    run.Show(MAP);
    run.plan.Finish();
    EXPECT_EQ(run.plan.PreparedCount(), 1u);
    EXPECT_TRUE(run.cache.Contains(Picture("Bubble.svg"), 40, 0));
    EXPECT_FALSE(run.cache.Contains(Picture("Back.svg"), 2048, 0));
}

TEST_F(PicturePlanTest, ASpriteOfAPreparedPictureIsTheSpriteTheSceneWouldHaveMadeItself) {
    int designW = 0, designH = 0;
    ASSERT_TRUE(TextureCache::SvgDesignSize(Picture("Back.svg"), designW, designH));
    SpriteDef def;
    def.pixelsPerUnit = 50.0f;
    def.border = {2.0f, 3.0f, 4.0f, 5.0f};
    def.rasterScale = 2.0f;
    Run made(Assets(), "");
    const Sprite own = made.cache.LoadSprite(Picture("Back.svg"), def);
    ASSERT_FALSE(own.IsPlaceholder());

    WritePlan("plinkory-pictures 1\np 5 " + std::to_string(2 * designW) + " 0 1 Sprites/Back.svg\nn 4 5\n");
    Run run(Assets(), Data());
    run.Show(MAP);
    run.plan.Finish();
    ASSERT_EQ(run.plan.PreparedCount(), 1u);
    run.Show(GAME);
    const Sprite prepared = run.cache.LoadSprite(Picture("Back.svg"), def);
    EXPECT_EQ(run.cache.DecodeCount(), 0u);
    EXPECT_EQ(prepared.region.w, own.region.w);
    EXPECT_EQ(prepared.region.h, own.region.h);
    EXPECT_FLOAT_EQ(prepared.pixelsPerUnit, own.pixelsPerUnit);
    EXPECT_FLOAT_EQ(prepared.border.left, own.border.left);
    EXPECT_FLOAT_EQ(prepared.border.top, own.border.top);
    EXPECT_EQ(PixelsOf(*prepared.texture), PixelsOf(*own.texture));
}

// The plan shipped with the assets: what the game scene showed when the game was made, for a 16 x 16 screen.
const std::string SHIPPED = "plinkory-pictures 1\ns 16 16\np 5 45 0 0 Sprites/Back.svg\np 5 40 0 0 Sprites/Bubble.svg\n"
                            "p 5 200 0 0 Sprites/Back.svg\nn 4 5\nn 3 5\n";

TEST_F(PicturePlanTest, AFreshInstallPreparesTheShippedPlanAndItsOwnPlanTakesOver) {
    WriteShipped(SHIPPED);
    {
        Run fresh(Assets(), Data());
        fresh.Show(MAP);
        fresh.plan.Finish();
        EXPECT_EQ(fresh.plan.PreparedCount(), 3u);
        fresh.Show(GAME);
        fresh.cache.Load(Picture("Back.svg"), 45, 0);
        EXPECT_EQ(fresh.cache.DecodeCount(), 0u);
        // This level needs the bubble at another size and neither the large background nor the shipped bubble:
        // from now on the player's own plan speaks for the game scene, with the shipped pictures the level used.
        fresh.cache.Load(Picture("Bubble.svg"), 20, 0);
        fresh.Show(MAP);
        fresh.plan.Save();
    }
    Run later(Assets(), Data());
    later.Show(MAP);
    later.plan.Finish();
    EXPECT_EQ(later.plan.PreparedCount(), 3u);
    EXPECT_TRUE(later.cache.Contains(Picture("Back.svg"), 45, 0));
    EXPECT_TRUE(later.cache.Contains(Picture("Bubble.svg"), 20, 0));
    // Small shipped pictures still come along (a level may pick the figure they belong to); large ones do not.
    EXPECT_TRUE(later.cache.Contains(Picture("Bubble.svg"), 40, 0));
    EXPECT_FALSE(later.cache.Contains(Picture("Back.svg"), 200, 0));
}

TEST_F(PicturePlanTest, TheShippedPlanServesTheHomeScreenToo) {
    WriteShipped(SHIPPED);
    Run fresh(Assets(), Data());
    fresh.Show(3);
    fresh.plan.Finish();
    EXPECT_EQ(fresh.plan.PreparedCount(), 3u);
}

struct ShippedCase {
    const char* name;
    std::string text;  // empty: no shipped plan at all
    const char* logged;
};

class ShippedPlanTest : public PicturePlanTest, public ::testing::WithParamInterface<ShippedCase> {};

// A shipped plan that is missing, damaged or made for another screen is logged; the scenes make their own
// pictures, and the player's own plan still serves.
TEST_P(ShippedPlanTest, IsLoggedAndThePlayersOwnPlanStillServes) {
    const ShippedCase& c = GetParam();
    if (!c.text.empty()) WriteShipped(c.text);
    WritePlan("plinkory-pictures 1\np 6 40 0 3 Sprites/Bubble.svg\nn 4 6\n");
    LogRecorder log;
    Run run(Assets(), Data());
    run.Show(MAP);
    run.plan.Finish();
    EXPECT_EQ(log.Count(c.logged), 1) << c.text;
    EXPECT_EQ(run.plan.PreparedCount(), 1u);
    EXPECT_TRUE(run.cache.Contains(Picture("Bubble.svg"), 40, 0));
    EXPECT_FALSE(run.cache.Contains(Picture("Back.svg"), 45, 0));
    run.Show(GAME);
    EXPECT_FALSE(run.cache.Load(Picture("Back.svg"), 45, 0)->IsPlaceholder());
}

INSTANTIATE_TEST_SUITE_P(
    PicturePlan, ShippedPlanTest,
    ::testing::Values(ShippedCase{"Missing", "", "No shipped picture plan"},
                      ShippedCase{"ForeignFile", "<svg>\n", "is not a picture plan"},
                      ShippedCase{"NoScreenSize", "plinkory-pictures 1\np 5 45 0 0 Sprites/Back.svg\nn 4 5\n",
                                  "names no screen size"},
                      ShippedCase{"AnotherScreen",
                                  "plinkory-pictures 1\ns 540 960\np 5 45 0 0 Sprites/Back.svg\nn 4 5\n",
                                  "is for a 540x960 screen, this one is 16x16"},
                      ShippedCase{"PathLeavingTheAssets",
                                  "plinkory-pictures 1\ns 16 16\np 5 45 0 0 ../../Sprites/Back.svg\nn 4 5\n",
                                  "1 bad lines skipped"}),
    [](const ::testing::TestParamInfo<ShippedCase>& info) { return std::string(info.param.name); });

TEST_F(PicturePlanTest, WhatAGameSceneMadeIsWrittenAsAPlanToShip) {
    {
        Run maker(Assets(), "");
        maker.Show(GAME);
        maker.cache.Load(Picture("Back.svg"), 45, 0);
        maker.cache.Load(RenderData("star.svg"), 16, 0);  // not one of the game's pictures
        maker.Show(MAP);
        maker.cache.Load(Picture("Bubble.svg"), 24, 0);  // the map's own
        fs::create_directories((Assets() / PicturePlan::SHIPPED_FILE).parent_path());
        ASSERT_TRUE(maker.plan.WriteShipped(Assets() / PicturePlan::SHIPPED_FILE, GAME, {3, MAP}, 16, 16));
    }
    Run fresh(Assets(), Data());
    fresh.Show(MAP);
    fresh.plan.Finish();
    EXPECT_EQ(fresh.plan.PreparedCount(), 1u);
    EXPECT_TRUE(fresh.cache.Contains(Picture("Back.svg"), 45, 0));
    EXPECT_FALSE(fresh.cache.Contains(Picture("Bubble.svg"), 24, 0));
}

}  // namespace
}  // namespace engine
