/*
 * Starts the game in a headless host and plays it with pointer events, one counted frame after
 * another. StartRun must come first, since the other helpers work on the host and input driver it
 * builds, and it throws away the run before it. WinRunningLevel ties the rest together: it waits
 * until a shot is possible, hands the aim points to a ShotPlanner, shoots at the chosen one and
 * tells the planner what point the level read. The real board is then compared with the planner's
 * copy, so a drift between the two shows at the shot that caused it. Errors logged along the way
 * collect in one list under a mutex, which StartRun empties.
 */
#include "e2e/PlaythroughTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/LevelStars.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scenes/SceneList.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/Ads/AdvManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/Theme/TextLookup.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "ZorvLib/Starter/Loader.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "e2e/ShotPlanner.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "platform/screen/Display.h"
#include "support/ResetGameStatics.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;

// The aiming fan: degrees from the launcher (counter-clockwise from the right) and the step between aims.
constexpr float LOWEST_AIM = 16.0f;
// With a step of 1.5 degrees the fan runs 16, 17.5 and so on up to 163, which is 99 aims; 164
// itself is not hit because 148 is no multiple of 1.5.
constexpr float HIGHEST_AIM = 164.0f;
constexpr float AIM_STEP = 1.5f;
// Aim points stay this far inside the aiming area, and no farther than this from the launcher.
constexpr float AREA_MARGIN = 0.08f;
constexpr float AIM_BOTTOM = -2.6f;
constexpr float LONGEST_AIM = 4.5f;
// A level is given up after this many shots, or this long without a shot being possible.
constexpr int MOST_SHOTS = 40;
// Seconds of game time, not of the wall clock: 30 seconds are 1800 frames.
constexpr float LONGEST_WAIT = 30.0f;

// Null while no level component exists, for example between scenes, so callers test it before use.
GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

// AboutToWin already counts as ended, so no further shot is asked for once the win is settled. A
// defeat counts too: it ends the shooting loop, and the wait for the win menu after the loop then
// fails the test.
bool LevelEnded(const GameplayController& rules) {
    switch (rules.phase()) {
    case LevelPhase::AboutToWin:
    case LevelPhase::Victory:
    case LevelPhase::Defeat:
    case LevelPhase::WinMenu:
    case LevelPhase::LoseMenu:
    case LevelPhase::NotStarted: return true;
    default: return false;
    }
}

}  // namespace

PlaythroughTest::PlaythroughTest() {
    engine::Log::SetConsole(false);
    engine::Log::SetStackTraceCapture(false);
    // The listener captures this fixture, so it must be removed before the fixture is gone; the
    // destructor does that.
    logListener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        if (entry.level < engine::LogLevel::Error) return;
        std::lock_guard lock(logMutex);
        errors.push_back(entry.text);
    });
    // One flag for the whole process, while gtest builds a new fixture for each test: the first
    // one clears the folder, and the later ones add their pictures to it.
    static bool cleaned = false;
    if (!cleaned) {
        // Only this run's pictures are kept.
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not stop the test here.
        fs::remove_all(Artifacts(), ec);
        cleaned = true;
    }
    fs::create_directories(Artifacts());
}

// The input driver was built on the host, so it goes first. The listener stays until the host is
// down and the statics are reset, so errors logged during the teardown still reach members that
// are alive.
PlaythroughTest::~PlaythroughTest() {
    input.reset();
    host.reset();
    testsupport::ResetGameStatics();
    engine::Log::RemoveListener(logListener);
    engine::Log::SetConsole(true);
}

fs::path PlaythroughTest::Artifacts() { return fs::path(PLINKORY_BINARY_DIR) / "e2e-artifacts"; }

// Tears down in the same order as the destructor, then builds up again. The statics are reset
// between the two hosts, so nothing held in them leaks from one run into the next and progress can
// come from the data folder alone.
void PlaythroughTest::StartRun(int64_t utcMs, const fs::path& dataDir) {
    input.reset();
    host.reset();
    testsupport::ResetGameStatics();
    engine::testing::HostOptions options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    options.dataDir = dataDir.string();
    host = std::make_unique<engine::testing::Host>(options);
    input = std::make_unique<engine::testing::InputDriver>(*host);
    Zorv::ZorvEngineClock::Install();
    engine::Clock::FreezeAtMs(utcMs);
    engine::SceneRegistry::Clear();
    SceneList::RegisterAll();
    // Cleared last, so lines logged while the old run ended or the new one was set up do not count
    // against the new run.
    std::lock_guard lock(logMutex);
    errors.clear();
}

// The copy is taken after Shutdown, as an earlier one would miss what is saved at quit, and before
// the host is released. Afterwards host and input are null, so StartRun must be called before any
// other helper that steps, taps or takes a picture.
fs::path PlaythroughTest::QuitKeepingData(const std::string& name) {
    const fs::path from = host->DataDir();
    host->app().Shutdown();
    const fs::path to = Artifacts() / name;
    std::error_code ec;
    // fs::copy is not told to overwrite, so files left from an earlier copy of the same name would
    // make it report an error.
    fs::remove_all(to, ec);
    fs::copy(from, to, fs::copy_options::recursive, ec);
    EXPECT_FALSE(ec) << "copying the data folder: " << ec.message();
    input.reset();
    host.reset();
    return to;
}

// Rounded rather than cut off: 0.4 seconds is 24 frames, but the float division may land just
// under 24 and a plain cast would then lose a frame.
void PlaythroughTest::StepFor(float seconds) { host->Step(static_cast<int>(std::lround(seconds / FRAME))); }

bool PlaythroughTest::WaitFor(const std::function<bool()>& pred, float seconds) {
    return host->StepUntil(pred, static_cast<int>(std::lround(seconds / FRAME)));
}

// The number runs on through all runs and tests of the process, so the files sort in the order
// they were taken. A picture that cannot be saved fails the test but does not stop it.
std::string PlaythroughTest::Screenshot(const std::string& name) {
    static int number = 0;
    char prefix[16];
    std::snprintf(prefix, sizeof(prefix), "%02d-", ++number);
    const std::string path = (Artifacts() / (prefix + name + ".png")).string();
    EXPECT_TRUE(host->SaveScreenshot(path)) << path;
    return path;
}

engine::Vec2 PlaythroughTest::ScreenOf(engine::Vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {};
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The world rectangle is used as screen pixels without a camera in between, which fits elements
// laid out in screen space. A null rect makes the assertion leave this function only; the caller
// runs on unless it checks HasFatalFailure.
void PlaythroughTest::TapRect(const engine::RectTransform* rect) {
    ASSERT_NE(rect, nullptr);
    const engine::Rect r = rect->WorldRect();
    input->Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
}

bool PlaythroughTest::TapNamed(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    const engine::RectTransform* rect = go != nullptr ? engine::RectTransform::Of(go) : nullptr;
    if (rect == nullptr) return false;
    TapRect(rect);
    return true;
}

GameplayController* PlaythroughTest::Rules() {
    GameplayControllerComponent* level = Level();
    return level != nullptr ? level->rules() : nullptr;
}

LevelSelectController* PlaythroughTest::Map() {
    return LevelSelectController::HasInstance() ? LevelSelectController::Instance() : nullptr;
}

int PlaythroughTest::ActiveScene() { return engine::SceneManager::ActiveSceneIndex(); }

SelectLevel* PlaythroughTest::MapButton(int level) {
    return BranchPairSetup::Instance ? BranchPairSetup::Instance->FindSpawnedLevelButton(level) : nullptr;
}

// The count is read back from the picture: the strip's sprite name is compared with the names for
// 0 to 3 stars of this level. A visible strip with some other sprite also gives -1, which keeps it
// apart from a true 0.
int PlaythroughTest::StarsShown(int level) {
    SelectLevel* button = MapButton(level);
    if (button == nullptr || !button->StarContainer || !button->StarContainer->gameObject()->activeInHierarchy()) return -1;
    const auto* strip = button->StarContainer->GetComponent<engine::SpriteRenderer>();
    if (strip == nullptr || strip->sprite() == nullptr) return -1;
    for (int stars = 0; stars <= 3; ++stars) {
        if (strip->sprite()->name() == LevelStars::GetSprite(stars, level)) return stars;
    }
    return -1;
}

// Each line is matched by fragment, so a known line is left out whatever text stands around it.
// The answer is a copy made under the lock, and later log lines do not change it.
std::vector<std::string> PlaythroughTest::Errors() const {
    static const char* const everyRun[] = {"----LittleSquirrelController------"};
    std::lock_guard lock(logMutex);
    std::vector<std::string> unexpected;
    for (const std::string& line : errors) {
        const bool usual = std::any_of(std::begin(everyRun), std::end(everyRun),
                                       [&](const char* fragment) { return line.find(fragment) != std::string::npos; });
        if (!usual) unexpected.push_back(line);
    }
    return unexpected;
}

void PlaythroughTest::BootToHome() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::BOOT));
    host->Step(20);
    Screenshot("boot");
    // The launch counts as over once no Loader object is found; the active scene is checked after
    // that, as it may still change before.
    ASSERT_TRUE(WaitFor([] { return engine::FindObjectOfType<Loader>(true) == nullptr; }, 20.0f))
        << "the launch never ended";
    ASSERT_EQ(ActiveScene(), SceneList::HOME);
    ASSERT_TRUE(WaitFor([] { return !ZorvLoading::HasInstance() || !ZorvLoading::Instance()->IsShowing(); }, 5.0f));
    StepFor(1.0f);
}

// The points come out in the order of the fan, from right to left, so the middle of the list lies
// close to straight up; the planner falls back on that one.
std::vector<BoardVec2> PlaythroughTest::AimTargets() const {
    std::vector<BoardVec2> targets;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return targets;
    const platform::Display::PixelSize screen = platform::Display::Current().Size();
    const float lastX = static_cast<float>(screen.width - 1);
    const float lastY = static_cast<float>(screen.height - 1);
    const BoardVec2 from = BoardGeometry::LoadedPosition;
    const BoardRect area{BoardGeometry::LeftWall + AREA_MARGIN, AIM_BOTTOM + AREA_MARGIN,
                         BoardGeometry::RightWall - AREA_MARGIN, BoardGeometry::TopWall - AREA_MARGIN};
    for (float degrees = LOWEST_AIM; degrees <= HIGHEST_AIM + 1e-3f; degrees += AIM_STEP) {
        const float radians = degrees * 3.14159265f / 180.0f;
        const BoardVec2 dir{std::cos(radians), std::sin(radians)};
        // As far along the ray as the area allows: the farther the point, the finer the aim of a whole pixel.
        float reach = LONGEST_AIM;
        // Nearly vertical rays skip both side limits, since dividing by an x close to zero would
        // give a huge or infinite reach. The division by dir.y needs no such test: between 16 and
        // 164 degrees the sine stays above 0.27.
        if (dir.x > 1e-4f) reach = std::min(reach, (area.right - from.x) / dir.x);
        if (dir.x < -1e-4f) reach = std::min(reach, (area.left - from.x) / dir.x);
        reach = std::min(reach, (area.top - from.y) / dir.y);
        const BoardVec2 p = from + dir * reach;
        // The reach is cut at the sides and the top but not at the bottom, so a low ray can still
        // end under the area; such a point is dropped.
        if (!area.Contains(p)) continue;
        engine::Vec3 s = camera->WorldToScreenPoint(engine::Vec3{p.x, p.y, 0.0f});
        s.x = std::round(s.x);
        s.y = std::round(s.y);
        if (s.x < 1.0f || s.y < 1.0f || s.x > lastX || s.y > lastY) continue;
        // The rounded pixel is turned back into a world point, so the planner tries what the
        // pointer can really deliver and not the ideal end of the ray.
        const engine::Vec3 w = camera->ScreenToWorldPoint(s);
        targets.push_back({w.x, w.y});
    }
    return targets;
}

// Press and release each get a frame of their own, so the level can see both. The point read is
// fetched after the release frame; if the level is gone by then, a default point comes back.
BoardVec2 PlaythroughTest::ShootAt(BoardVec2 world, const std::string& screenshotWhileAiming) {
    const engine::Vec2 screen = ScreenOf(engine::Vec3{world.x, world.y, 0.0f});
    input->MouseDown(screen);
    host->Step();
    if (!screenshotWhileAiming.empty()) {
        // The finger rests: the aim guide shows where the shot will go.
        StepFor(0.4f);
        Screenshot(screenshotWhileAiming);
    }
    input->MouseUp(screen);
    host->Step();
    return Level() != nullptr ? Level()->lastPointerWorld() : BoardVec2{};
}

void PlaythroughTest::WinRunningLevel(int level, const std::string& tag) {
    ASSERT_TRUE(WaitFor([] { return Rules() != nullptr; }, 5.0f));
    ASSERT_EQ(Rules()->level(), level);
    ShotPlanner planner;
    ASSERT_TRUE(planner.Load(level));
    // The loop has no condition of its own: it ends by the break once the level has ended, or by a
    // failed assertion.
    for (int shot = 0;; ++shot) {
        ASSERT_LT(shot, MOST_SHOTS) << "level " << level << " still running after " << shot << " shots";
        // Guides of first encounters stand in the way until their button is tapped.
        const bool ready = WaitFor(
            [&] {
                if (Rules() == nullptr) return false;
                if (LevelEnded(*Rules())) return true;
                // Runs inside the wait, so it is tried again on later checks and several guides in
                // a row are tapped away one by one.
                if (engine::GameObject::Find("OkButton") != nullptr) {
                    StepFor(0.5f);  // its window has flown in
                    if (shot == 0) Screenshot(tag + "-guide");
                    TapNamed("OkButton");
                }
                return Rules()->CanShoot();
            },
            LONGEST_WAIT);
        ASSERT_TRUE(ready) << "no shot possible on level " << level;
        GameplayController& rules = *Rules();
        if (LevelEnded(rules)) break;

        const int loaded = rules.CodeOf(rules.loadedBubble());
        // A code of 0 stands for no waiting bubble and makes the planner skip its second shot.
        const int waiting = rules.HasWaitingBubble() ? rules.CodeOf(rules.waitingBubble()) : 0;
        const BoardVec2 target = planner.Choose(loaded, waiting, AimTargets());
        const std::string aimShot = shot == 0 ? tag + "-aim" : std::string();
        const BoardVec2 read = ShootAt(target, aimShot);
        EXPECT_NEAR(read.x, target.x, 0.02f) << "the level read another point than the pointer's";
        EXPECT_NEAR(read.y, target.y, 0.02f);
        // The planner keeps the point the level read, not the one aimed at, so its replay starts
        // from the same numbers as the real shot.
        planner.Played(read, loaded);
        ASSERT_TRUE(WaitFor([] { return Rules() != nullptr && (Rules()->IsStill() || LevelEnded(*Rules())); }, 20.0f));
        // The counts are compared only while the level is still running, as the end of a level may
        // change the board in ways the copy does not follow.
        if (!LevelEnded(*Rules())) {
            EXPECT_EQ(planner.BubblesLeft(), static_cast<int>(Rules()->board().getBubbleList()->size()))
                << "the headless copy of level " << level << " went another way at shot " << shot + 1;
        }
    }
    ASSERT_TRUE(WaitFor([] { return Rules() != nullptr && Rules()->phase() == LevelPhase::WinMenu; }, 30.0f))
        << "level " << level << " was not won";
    GameplayControllerComponent* component = Level();
    ASSERT_TRUE(component->winMenu);
    // The stars on the menu must catch up with the stars earned before the last picture is taken.
    ASSERT_TRUE(WaitFor([&] { return component->winMenu->starsShown() == component->winMenu->starsEarned(); }, 10.0f));
    StepFor(1.0f);
    Screenshot(tag + "-won");
}

}  // namespace e2e_test
