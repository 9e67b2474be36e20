// The level's figures in the game scene itself, on the packaged level 20 (a dragon level): the dragon flies in,
// the trapped birds wear the level's look, and a freed bird flies from its bubble at the dragon and hits it.
// Leaves a screenshot of the bird mid-flight (game-dragon.png, under screens/ or PLINKORY_SCREENS_DIR).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/Figures/DecorativeAnimalsView.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelThemeManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"
#include "Orbline/Scripts/Gameplay/Scene/BubbleView.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scenes/SceneList.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "support/FindNamed.h"
#include "support/ArtifactDir.h"
#include "support/ResetGameStatics.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindNamed;

class GameSceneFiguresTest : public ::testing::Test {
protected:
    GameSceneFiguresTest() {
        engine::Log::SetConsole(false);
        testsupport::ResetGameStatics();
        engine::testing::HostOptions options;
        options.assetsDir = PLINKORY_ASSETS_DIR;
        host = std::make_unique<engine::testing::Host>(options);
        SceneList::RegisterAll();
    }
    ~GameSceneFiguresTest() override {
        host.reset();
        testsupport::ResetGameStatics();
        engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
        engine::Log::SetConsole(true);
    }
    void OpenLevel(int level) {
        GlobalData::LoadLevelData(true);
        UnlockManager::Instance()->Initialize();
        engine::Random::Seed(0);
        VisualRandom::Seed(3);
        GlobalData::SetCurrentLevel(level);
        LevelPlayerPrefs::SetUnlock(level);
        ItemManager::Instance();
        ItemManager::Lifes = 5;
        engine::SceneManager::LoadSceneNow(SceneList::GAME);
        host->Step();
    }
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 6000) { return host->StepUntil(pred, maxFrames); }
    bool Screenshot(const std::string& name) {
        return host->SaveScreenshot((testsupport::ArtifactDir("screens") / name).string());
    }

    std::unique_ptr<engine::testing::Host> host;
};

TEST_F(GameSceneFiguresTest, OnADragonLevelAFreedBirdFliesAtTheDragonAndHitsIt) {
    OpenLevel(20);
    auto* view = engine::FindObjectOfType<LevelFiguresView>();
    ASSERT_NE(view, nullptr);
    auto* level = GameplayControllerComponent::Instance();
    ASSERT_TRUE(StepUntil([&] { return level->rules() != nullptr && level->rules()->CanShoot(); }));
    ASSERT_TRUE(view->bound());
    LevelCharacterManager& picks = view->figures().manager();
    EXPECT_TRUE(Extensions::IsDragonBird(picks.selectedBabyBird));
    EXPECT_EQ(picks.selectedBabyBird, view->look());
    ASSERT_NE(picks.selectedCharacter(), nullptr);
    ASSERT_NE(view->CharacterView(), nullptr);
    EXPECT_EQ(view->CharacterView()->rigName(), "Players/" + Zorv::ZorvEnum::ToText(picks.selectedCharacter()->me));
    // The dragon flies in and hovers.
    ASSERT_NE(picks.selectedDragon(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return view->DragonView() != nullptr && view->DragonView()->gameObject()->activeInHierarchy() &&
                                       picks.selectedDragon()->current().name == "Idle" &&
                                       picks.selectedDragon()->Now() > 4.0f; }));
    // The region's music track is the one its view names.
    ASSERT_TRUE(SpriteLoader::HasInstance());
    const auto& views = SpriteLoader::Instance()->views;
    ASSERT_FALSE(views.empty());
    EXPECT_FALSE(LevelThemeManager::RegionMusicName(20).empty());

    // A trapped bird leaves its bubble as a popped one does.
    BubbleView* cage = nullptr;
    engine::GameObject* trapped = nullptr;
    // One the player can see: below the top panel's lower edge.
    const float panelEdge = GameSceneLayout::TOP_PANEL_EDGE + level->cameraRig->transform()->position().y;
    for (BubbleView* v : engine::FindObjectsOfType<BubbleView>()) {
        if (v->transform()->position().y > panelEdge - Bubble::BUBBLE_RADIUS / 2.0f) continue;
        if (engine::GameObject* bird = FindNamed(v->transform(), "Bird")) {
            cage = v;
            trapped = bird;
            break;
        }
    }
    ASSERT_NE(cage, nullptr) << "level 20 traps birds";
    // It idles there as the level's look.
    auto* caged = trapped->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(caged, nullptr);
    EXPECT_EQ(caged->AnimationName(), "IdleInBubble-" + Zorv::ZorvEnum::ToText(view->look()));
    BoardView* board = level->boardView.get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->birdReleased);
    const engine::Vec3 at = cage->transform()->position();
    engine::Object::Destroy(trapped);
    board->birdReleased({at.x, at.y}, false);
    ASSERT_EQ(picks.birds().size(), 1u);
    const BabyBirdController& bird = *picks.birds()[0];
    EXPECT_EQ(bird.babybirdType, BabyBirdType::DragonBird);
    // Mid-flight: it sits in its bubble for a second, then flies for 1.8 s.
    ASSERT_TRUE(StepUntil([&] { return bird.Now() > 1.0f + 1.45f; }));
    ASSERT_NE(view->BirdView(0), nullptr);
    EXPECT_GT(BoardVec2::Distance(bird.position(), {at.x, at.y}), 0.3f);
    EXPECT_TRUE(view->BirdView(0)->valid());
    EXPECT_TRUE(view->BirdView(0)->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Screenshot("game-dragon.png"));
    ASSERT_TRUE(StepUntil([&] { return bird.current().name == "Hit"; }, 600));
    EXPECT_EQ(view->BirdView(0)->AnimationName(), "Hit");
    ASSERT_TRUE(StepUntil([&] { return bird.destroyed(); }, 600));
    host->Step(2);
    EXPECT_EQ(view->BirdView(0), nullptr);
}

// The decorative animals: the flyer rests in the sky over the beach while the walker strolls along the sand, each
// as its animal's figure; the level's end lets no new walk start. Leaves game-animals.png.
TEST_F(GameSceneFiguresTest, TheDecorativeAnimalsShowOnTheirPathsAndMakeNoNewRoundAfterTheLevel) {
    OpenLevel(5);
    auto* animals = engine::FindObjectOfType<DecorativeAnimalsView>();
    ASSERT_NE(animals, nullptr);
    auto* level = GameplayControllerComponent::Instance();
    ASSERT_TRUE(StepUntil([&] { return level->rules() != nullptr && level->rules()->CanShoot(); }));
    // Quick walks, so that a walk meets the flyer's rest.
    animals->walker().isTest = true;
    animals->gameObject()->SetActive(false);
    animals->gameObject()->SetActive(true);
    ASSERT_TRUE(animals->flyer().active());
    ASSERT_TRUE(animals->walker().active());
    ASSERT_TRUE(StepUntil([&] {
        return animals->walker().walking() && animals->walker().position() > 0.25f &&
               animals->walker().position() < 0.75f && !animals->flyer().moving();
    }, 1200));
    engine::SkeletonAnimation* flyer = animals->FlyerView();
    engine::SkeletonAnimation* walker = animals->WalkerView();
    ASSERT_NE(flyer, nullptr);
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(flyer->gameObject()->activeInHierarchy());
    EXPECT_TRUE(walker->gameObject()->activeInHierarchy());
    EXPECT_EQ(flyer->rigName(), "Animals/" + Zorv::ZorvEnum::ToText(animals->flyer().bird()));
    EXPECT_EQ(flyer->AnimationName(), "Idle");  // resting at its point on screen
    EXPECT_EQ(walker->rigName(), "Animals/" + Zorv::ZorvEnum::ToText(animals->walker().animal()));
    // Both stay on the screen's width while they show.
    const float camX = engine::GameObject::Find("Main Camera")->transform()->position().x;
    EXPECT_LT(std::abs(flyer->transform()->position().x - camX), GameSceneLayout::FIT_RIGHT);
    EXPECT_LT(std::abs(walker->transform()->position().x - camX), GameSceneLayout::FIT_RIGHT);
    EXPECT_TRUE(Screenshot("game-animals.png"));

    // The level ends: the walk under way finishes, and no other starts.
    GameplayEvent ended;
    ended.kind = GameplayEventKind::LevelEnded;
    level->onEvent.Invoke(ended);
    const int walks = animals->walker().walks();
    host->Step(60 * 30);
    EXPECT_EQ(animals->walker().walks(), walks);
    EXPECT_FALSE(walker->gameObject()->activeInHierarchy());
}

// Between their rounds the decorative animals' view sleeps; woken when a round is due, the animals must keep the
// very frames they keep when the view is stepped every frame (a hook wakes it before each frame's Update).
TEST_F(GameSceneFiguresTest, TheAnimalsViewSleepsBetweenRoundsAndKeepsEveryFrameOfThem) {
    // `asleep`: the frames that ended with the view asleep.
    auto run = [&](bool everyFrame, int& asleep) {
        OpenLevel(5);
        auto* animals = engine::FindObjectOfType<DecorativeAnimalsView>();
        EXPECT_NE(animals, nullptr);
        if (animals == nullptr) return std::vector<std::string>{};
        // Short waits, so that several rounds of both fit in the run.
        animals->walker().isTest = true;
        animals->flyer().isTest = true;
        animals->gameObject()->SetActive(false);
        animals->gameObject()->SetActive(true);
        // Taking the rules to change them wakes the view; reading them does not.
        engine::Ref<DecorativeAnimalsView> view = animals;
        const int hook = everyFrame ? engine::FrameHooks::Add(engine::FramePhase::Input, [view] {
            if (view) view->walker();
        })
                                    : 0;
        const DecorativeAnimalsView* seen = animals;
        std::vector<std::string> frames;
        asleep = 0;
        for (int i = 0; i < 60 * 75; ++i) {
            host->Step();
            asleep += animals->updateSleeping() ? 1 : 0;
            std::ostringstream f;
            const FlyingBird& fl = seen->flyer();
            const AnimalWalk& w = seen->walker();
            f << fl.active() << fl.moving() << fl.progress() << fl.animation() << '|' << w.active() << w.walking()
              << w.walks() << w.show() << w.moverShown() << w.position() << '|'
              << animals->FlyerView()->gameObject()->activeSelf() << animals->WalkerView()->gameObject()->activeSelf();
            frames.push_back(f.str());
        }
        engine::FrameHooks::Remove(hook);
        return frames;
    };
    int asleepAwakeRun = 0;
    int asleep = 0;
    const std::vector<std::string> awake = run(true, asleepAwakeRun);
    const std::vector<std::string> sleeping = run(false, asleep);
    ASSERT_EQ(awake.size(), sleeping.size());
    for (size_t i = 0; i < awake.size(); ++i) ASSERT_EQ(sleeping[i], awake[i]) << "frame " << i;
    EXPECT_GT(asleep, 60 * 20) << "it slept through the waits";
    EXPECT_NE(awake.front(), awake.back());
}

TEST_F(GameSceneFiguresTest, WithTheAnimalSettingOffNoAnimalShows) {
    Zorv::ZorvSetting::Instance()->Initialize();
    Zorv::ZorvSetting::Instance()->userSetting()->animalOn = false;
    OpenLevel(5);
    auto* animals = engine::FindObjectOfType<DecorativeAnimalsView>();
    ASSERT_NE(animals, nullptr);
    host->Step(60 * 20);
    EXPECT_FALSE(animals->flyer().active());
    EXPECT_FALSE(animals->walker().active());
    EXPECT_FALSE(animals->FlyerView()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(animals->WalkerView()->gameObject()->activeInHierarchy());
    Zorv::ZorvSetting::Instance()->userSetting()->animalOn = true;
}

TEST_F(GameSceneFiguresTest, TheDragonDeathAskedBeforeTheFiguresFirstFrameBindsThemInsteadOfFailing) {
    struct Case {
        int level;
        bool dragon;  // a dragon waits for its last hit; without one the death starts at once
    };
    for (const Case& c : {Case{20, true}, Case{5, false}}) {
        SCOPED_TRACE(c.level);
        OpenLevel(c.level);
        auto* level = GameplayControllerComponent::Instance();
        ASSERT_TRUE(StepUntil([&] { return level->rules() != nullptr; }));
        // Figures hooked up and asked within the same frame, before they ever ran.
        auto* late = engine::GameObject::Create("LateFigures")->AddComponent<LevelFiguresView>();
        late->Attach(level, nullptr, nullptr, nullptr);
        ASSERT_FALSE(late->bound());
        level->dragonDeath();
        EXPECT_TRUE(late->bound());
        EXPECT_TRUE(late->figures().deathAsked());
        EXPECT_EQ(late->figures().manager().selectedDragon() != nullptr, c.dragon);
        EXPECT_EQ(level->rules()->IsBossDeathAnimationStart(), !c.dragon);
    }
}

TEST_F(GameSceneFiguresTest, TheWitchsSecondAttackGetsABodyOfItsOwn) {
    OpenLevel(100);
    auto* view = engine::FindObjectOfType<LevelFiguresView>();
    ASSERT_NE(view, nullptr);
    auto* level = GameplayControllerComponent::Instance();
    ASSERT_TRUE(StepUntil([&] { return view->bound() && view->DragonView() != nullptr; }));
    EXPECT_EQ(view->DragonView()->rigName(), "Dragons/DragonQuenford");
    // The second attack picks a new dragon, which may be made where the first one was freed.
    MapHandOver::IsSecondWitchAttack = true;
    GameplayEvent second;
    second.kind = GameplayEventKind::SecondAttackStarted;
    level->onEvent.Invoke(second);
    host->Step();
    ASSERT_NE(view->DragonView(), nullptr);
    EXPECT_EQ(view->DragonView()->rigName(), "Dragons/DragonWitch");
}

}  // namespace
