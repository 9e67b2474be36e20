// While the map shows, the level's pictures, its sounds and the rigs of the figures it may show are made ahead: a
// fresh install's first level finds every picture of its first frame ready (from the plan shipped with the game),
// the level shows only figures that were read, and a map left before the work is done still starts the level.
#include "MapTestSupport.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scenes/GameSceneWarmUp.h"
#include "Scripts/Art/FigureNames.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/PicturePlan.h"
#include "engine/render/Presentation.h"

#include <algorithm>
#include <set>

namespace map_test {
namespace {

class MapWarmUpTest : public MapTest, public ::testing::WithParamInterface<int> {
protected:
    static GameSceneWarmUp* WarmUp() {
        auto all = engine::GameObject::FindObjectsOfType<GameSceneWarmUp>(true);
        return all.empty() ? nullptr : all.front();
    }
    void Play(int level) {
        LevelSelectController::ShowPlayDialog(level);
        ASSERT_TRUE(WaitUntil([] { return Map()->IsPlayDialogOpen(); }, 1.0f));
        Wait(0.4f);
        Map()->PlayGame();
        ASSERT_TRUE(WaitUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::GAME; }, 3.0f));
        Wait(0.5f);
    }
};

bool IsFigure(const std::string& rig) {
    const auto all = FigureNames::All();
    return std::any_of(all.begin(), all.end(), [&](const FigureNames::Figure& f) { return f.name == rig; });
}

// Every catalogue sound and every figure the running level shows is among what the warm-up read.
void ExpectReadAhead(const std::vector<std::string>& jobs) {
    const std::set<std::string> read(jobs.begin(), jobs.end());
    for (const std::string& path : BaseManager::CataloguePaths()) EXPECT_EQ(read.count("clip:" + path), 1u) << path;
    int figures = 0;
    for (engine::SkeletonAnimation* s : engine::GameObject::FindObjectsOfType<engine::SkeletonAnimation>(true)) {
        if (!IsFigure(s->rigName())) continue;
        ++figures;
        EXPECT_EQ(read.count("rig:" + s->rigName()), 1u) << s->rigName() << " on " << s->name();
    }
    EXPECT_GE(figures, 2) << "the character and the trapped birds at least";
}

TEST_P(MapWarmUpTest, TheLevelShowsOnlyFiguresAndSoundsTheMapReadAhead) {
    const int level = GetParam();
    Progress(level);
    LoadMap();
    ASSERT_NE(WarmUp(), nullptr);
    ASSERT_TRUE(WaitUntil([] { return WarmUp()->done(); }, 3.0f));
    EXPECT_FALSE(WarmUp()->enabled()) << "an idle warm-up is no longer called";
    const std::vector<std::string> jobs = WarmUp()->jobs();
    Play(level);
    ExpectReadAhead(jobs);
}

TEST_F(MapWarmUpTest, AFreshInstallsHomeScreenReadsAheadWhatLevelOneShows) {
    UnlockManager::Instance()->Initialize();  // the launch's manager batches have run before the home screen shows
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::HOME));
    ASSERT_TRUE(WaitUntil([] { return WarmUp() != nullptr && WarmUp()->done(); }, 3.0f));
    const std::vector<std::string> jobs = WarmUp()->jobs();
    GlobalData::SetCurrentLevel(1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::GAME));
    Wait(0.5f);
    ExpectReadAhead(jobs);
}

// A first level, a dragon level and a level deep in the map, where more figures are unlocked.
INSTANTIATE_TEST_SUITE_P(Levels, MapWarmUpTest, ::testing::Values(1, 20, 250),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST_F(MapTest, AFreshInstallsFirstLevelFindsEveryPictureOfItsFirstFrameReady) {
    Progress(1);
    LoadMap();
    Wait(1.0f);
    engine::Presentation* p = engine::Presentation::Get();
    p->pictures().Finish();
    EXPECT_GT(p->pictures().PreparedCount(), 10u);
    const uint64_t before = p->textures().DecodeCount();
    GlobalData::SetCurrentLevel(1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::GAME));
    host.Step();
    EXPECT_EQ(p->textures().DecodeCount() - before, 0u)
        << "the game scene's pictures changed: run plinkory-picture-plan to write " << engine::PicturePlan::SHIPPED_FILE;
}

TEST_F(MapTest, AMapLeftBeforeItsWarmUpIsDoneStillStartsTheLevel) {
    Progress(3);
    LoadMap();
    LevelSelectController::ShowPlayDialog(3);
    ASSERT_TRUE(WaitUntil([] { return Map()->IsPlayDialogOpen(); }, 1.0f));
    Map()->PlayGame();
    ASSERT_TRUE(WaitUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::GAME; }, 3.0f));
    Wait(0.5f);
    ASSERT_TRUE(BaseManager::HasInstance());
    EXPECT_NE(BaseManager::Instance()->sfxThrow, nullptr);
    EXPECT_FALSE(BaseManager::Instance()->myPop.empty());
}

}  // namespace
}  // namespace map_test
