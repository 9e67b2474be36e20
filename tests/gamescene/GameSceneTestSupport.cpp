/*
 * Runs a real level on a headless host and plays it through simulated input, with helpers for
 * opening a level, aiming, tapping menus and waiting. Each fixture resets the game's statics,
 * starts a host on a temporary asset folder with the tests' own maps, and undoes this when it
 * ends. A test calls OpenLevel first, then usually repeats WaitForShot, ForceLoaded and ShootAt
 * for each shot. The scripted shots depend on the fixture maps and on the fixed random seeds, so a
 * change to either can break them.
 */
#include "gamescene/GameSceneTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/BubbleView.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scenes/SceneList.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "support/ArtifactDir.h"
#include "engine/components/AudioSource.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "support/ResetGameStatics.h"

namespace gamescene_test {

namespace fs = std::filesystem;

// Found with the replay tool on the fixture board (it frees both birds with its fourth shot).
std::vector<ScriptedShot> WinScript() {
    // Each entry is a point on the board to aim at and the colour code to load for that shot. The
    // order matters, since every shot meets the board the earlier ones left.
    return {{{1.75f, 0.5f}, 5}, {{-1.25f, 2.0f}, 2}, {{-1.25f, 2.5f}, 4}, {{0.75f, 0.5f}, 6}};
}

// One bird freed, then a shot into the ceiling's corner: the three shots are gone with a bird still trapped.
std::vector<ScriptedShot> LoseScript() { return {{{1.75f, 0.5f}, 5}, {{-1.25f, 2.0f}, 2}, {{2.0f, 3.3f}, 1}}; }

// A persistent probe survives scene loads and can hear sounds across a restart; otherwise it goes
// with the scene it was made in.
SoundProbe* SoundProbe::Create(bool persistent) {
    engine::GameObject* go = engine::GameObject::Create("SoundProbe");
    if (persistent) engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<SoundProbe>();
}

// Counts started clips whose name contains the given part: with "pop1", "pop2" and "win" recorded,
// "pop" gives 2. An empty part matches every clip.
int SoundProbe::Count(const std::string& part) const {
    int n = 0;
    for (const std::string& name : started) n += name.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// Detects starts by comparing each source with its state on the previous frame. A clip is recorded
// when its source was silent before or held another clip, so a long sound counts once and not once
// a frame.
void SoundProbe::LateUpdate() {
    if (!BaseManager::HasInstance()) return;
    for (const auto& ref : BaseManager::Instance()->audioSources) {
        const engine::AudioSource* source = ref.get();
        if (source == nullptr) continue;
        // The remembered pointers are only compared, never followed, so an entry may outlast its
        // source.
        auto it = std::find_if(seen_.begin(), seen_.end(), [&](const auto& p) { return p.first == source; });
        if (it == seen_.end()) it = seen_.insert(seen_.end(), {source, Seen{}});
        const engine::AudioClip* clip = source->clip().get();
        const bool playing = source->isPlaying();
        if (playing && clip != nullptr && (!it->second.playing || it->second.clip != clip)) started.push_back(clip->Name());
        // Stored after the comparison; earlier, the source would always look unchanged.
        it->second = {clip, playing};
    }
}

std::string ToastText() {
    if (!ZorvToast::HasInstance()) return {};
    ZorvToast* toast = ZorvToast::Instance();
    // A waiting toast comes before the visible one, and the newest waiting one wins: with two
    // queued, the second is returned. The result is empty when there is no toast at all.
    if (!toast->pendingToast.empty()) return toast->pendingToast.back()->message;
    if (toast->IsVisible() && toast->textUI) return toast->textUI->text();
    return {};
}

// Builds an asset folder out of links, so the real assets are neither copied nor changed. The
// random suffix keeps test processes running at the same time apart.
FixtureAssets::FixtureAssets() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("plinkory-gamescene-" + std::to_string(rd()));
    fs::create_directories(dir_);
    const fs::path real = PLINKORY_ASSETS_DIR;
    for (const auto& entry : fs::directory_iterator(real)) {
        // Left out because the fixture's own folder takes this name below, and a link can't be
        // created where one already exists.
        if (entry.path().filename() == "MapData") continue;
        fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
    }
    fs::create_directory_symlink(fs::path(PLINKORY_TEST_DATA_DIR) / "gamescene" / "MapData", dir_ / "MapData");
}

const fs::path& FixtureAssets::Dir() {
    // Built on the first call and shared by every test in the process; it is removed at exit.
    static FixtureAssets assets;
    return assets.dir_;
}

FixtureAssets::~FixtureAssets() {
    // The error code overload keeps a failed removal from throwing out of a destructor. remove_all
    // deletes the links themselves and does not follow them into the real assets.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// The statics are reset before the host is made, so it doesn't start on what an earlier test left
// behind.
GameSceneTest::GameSceneTest() {
    engine::Log::SetConsole(false);
    testsupport::ResetGameStatics();
    engine::testing::HostOptions options;
    options.assetsDir = FixtureAssets::Dir().string();
    host = std::make_unique<engine::testing::Host>(options);
    SceneList::RegisterAll();
}

void GameSceneTest::UseScreen(int width, int height) {
    // Dropped first, because assigning the new host directly would build it while the old one
    // still exists. Any level open on the old host is gone, so call this before OpenLevel.
    host.reset();
    engine::testing::HostOptions options;
    options.assetsDir = FixtureAssets::Dir().string();
    options.width = width;
    options.height = height;
    host = std::make_unique<engine::testing::Host>(options);
}

GameSceneTest::~GameSceneTest() {
    // The host goes before the statics are reset, so nothing in its scene is still running on
    // them. The asset folder is then pointed back at the real one for tests that don't use this
    // fixture.
    host.reset();
    testsupport::ResetGameStatics();
    engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
    engine::Log::SetConsole(true);
}

void GameSceneTest::OpenLevel(int level, int lives, const std::function<void(GameplayControllerDef&)>& settings) {
    GlobalData::LoadLevelData(true);
    UnlockManager::Instance()->Initialize();
    // Fixed seeds give the same random course on each run, which the scripted shots rely on.
    engine::Random::Seed(0);
    VisualRandom::Seed(1);
    GlobalData::SetCurrentLevel(level);
    LevelPlayerPrefs::SetUnlock(level);
    ItemManager::Instance();
    ItemManager::Lifes = lives;
    engine::SceneManager::LoadSceneNow(SceneList::GAME);
    // Applied after the scene is loaded but before its first stepped frame, so a test can alter
    // the level's settings ahead of play.
    if (settings && Level() != nullptr) settings(Level()->def);
    host->Step();
}

GameplayControllerComponent* GameSceneTest::Level() const {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

// Needs a loaded level with its rules in place; WaitForShot checks for both before it calls this.
GameplayController& GameSceneTest::Rules() const { return *Level()->rules(); }

bool GameSceneTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    return host->StepUntil(pred, maxFrames);
}

// Plays the losing script and returns false at the first stage that doesn't arrive in time.
bool GameSceneTest::LoseToTheContinueMenu(int lives) {
    OpenLevel(kLoseLevel, lives);
    for (const ScriptedShot& shot : LoseScript()) {
        if (!WaitForShot()) return false;
        ForceLoaded(shot.colour);
        ShootAt(shot.target);
        // The last shot may open the offer without the board being reported still, so either one
        // ends the wait.
        if (!StepUntil([this] { return Rules().IsStill() || Rules().continueOffer.isOpen; })) return false;
    }
    if (!StepUntil([this] { return Level()->continueMenu->isOpen(); })) return false;
    host->Step(40);
    return true;
}

bool GameSceneTest::WaitForShot(int maxFrames) {
    return StepUntil([this] { return Level() != nullptr && Level()->rules() != nullptr && Rules().CanShoot(); },
                     maxFrames);
}

void GameSceneTest::ForceLoaded(int code) {
    GameplayController& rules = Rules();
    // A negative index means no bubble is loaded, so wait for a shot before calling this.
    ASSERT_GE(rules.loadedBubble(), 0);
    rules.board().bubble(rules.loadedBubble()).SetBubbleColor(code, false, rules.board());
    // Brings the aiming dots into line with the colour just forced.
    rules.UpdateDotColor(true);
}

int GameSceneTest::BreaksNow() const {
    int n = 0;
    for (BubbleView* v : engine::FindObjectsOfType<BubbleView>()) {
        const std::string state = v->currentState();
        // Counts bubbles bursting in place on this frame; falling ones are left out even in a
        // broken state.
        n += !v->falling() && (state == "Broken" || state == "BombBroken") ? 1 : 0;
    }
    return n;
}

engine::Vec2 GameSceneTest::ScreenOf(BoardVec2 world) const {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 s = camera->WorldToScreenPoint(engine::Vec3{world.x, world.y, 0.0f});
    return {s.x, s.y};
}

BoardVec2 GameSceneTest::ShootAt(BoardVec2 world) {
    engine::testing::InputDriver input(*host);
    const engine::Vec2 screen = ScreenOf(world);
    input.MouseDown(screen);
    host->Step();
    // Read between press and release, so the caller gets the board point the game itself made of
    // the press and can compare it with the one intended.
    const BoardVec2 read = Level()->lastPointerWorld();
    input.MouseUp(screen);
    host->Step();
    return read;
}

bool GameSceneTest::TapUi(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (go == nullptr) return false;
    auto* rt = engine::RectTransform::Of(go);
    if (rt == nullptr) return false;
    const engine::Rect r = rt->WorldRect();
    engine::testing::InputDriver input(*host);
    // Taps the middle of the element: a left edge of 100 and a width of 60 give 130. A true result
    // means only that the element was found and tapped, not that it responded.
    input.Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
    return true;
}

bool GameSceneTest::Screenshot(const std::string& name) {
    return host->SaveScreenshot((testsupport::ArtifactDir("screens") / name).string());
}

}  // namespace gamescene_test
