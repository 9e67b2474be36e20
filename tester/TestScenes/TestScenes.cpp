/*
 * Builds test scenes by name and adds the command-line flags that open them. --test-scene stores a
 * name and installs an opener object, which waits out the launch, loads the target scene and then
 * destroys itself. Map scenes are put into the loaded map by Place; the others are built by
 * BuildScene in a registered scene of their own. A mark in the plain store, written by
 * ClaimFolder, decides whether a test may wipe that store. The level table check is separate: two
 * flags fill one shared choice, which its installer reads.
 */
#include "tester/TestScenes/TestScenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include <imgui.h>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Scenes/SceneList.h"
#include "Scenes/ShopScreens.h"
#include "Scenes/SocialScreens.h"
#include "Scripts/RateDialogUIPrefab.h"
#include "Scripts/Special/EnvironmentEffects.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvOverlayPrefabs.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "ZorvLib/Serializers/ZorvCrypter.h"
#include "ZorvLib/Starter/Loader.h"
#include "editor/EditorSettings.h"
#include "editor/TestLevelsCloudConfig.h"
#include "engine/app/App.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tester/ImGuiLayer.h"
#include "tester/TestScenes/BuyDialogTest.h"
#include "tester/TestScenes/JsonTest.h"
#include "tester/TestScenes/LingoText.h"
#include "tester/TestScenes/Test.h"
#include "tester/TestScenes/TestAnimations.h"
#include "tester/TestScenes/TestButton.h"
#include "tester/TestScenes/TestDummy.h"
#include "tester/TestScenes/TestEnvironmentEffects.h"
#include "tester/TestScenes/TestJsonConvert.h"
#include "tester/TestScenes/TestPlayerPrefs.h"
#include "tester/TestScenes/TestUnbiasedTIme.h"
#include "tester/TestScenes/TestUnlockUI.h"
#include "tester/TestScenes/ZorvCrypterTest.h"
#include "tester/TestScenes/ZorvTextSetter.h"
#include "tester/TesterTools.h"

namespace tester {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
// Half the height the scenes' camera sees, in world units: 100 design pixels a unit on a 1920-high screen.
constexpr float CAMERA_SIZE = 9.6f;
constexpr int CANVAS_ORDER = 10;

using Builder = std::function<GameObject*(Transform* canvas)>;
// One row of the scene table. The builder gets the transform of the scene's canvas, which scenes
// made of plain world objects ignore, and returns the scene's main object.
struct SceneDef {
    const char* name;
    // True when the scene is to be placed over the game's map instead of in a scene of its own.
    bool onMap;
    Builder build;
};

engine::Text* Label(Transform* parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                    int fontSize) {
    GameObject* go = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, size)->gameObject();
    return UiBuilder::AddText(go, text, UiBuilder::BODY_FONT, fontSize, engine::Color::white(),
                              engine::TextAnchor::MiddleCenter, 4.0f);
}

engine::SkeletonAnimation* Figure(Transform* parent, const std::string& rig, engine::Vec3 position, bool active) {
    // The rig's path doubles as the object's name. With active false the figure exists but does
    // not show.
    GameObject* go = GameObject::Create(rig, parent, active);
    go->transform()->SetLocalPosition(position);
    auto* figure = go->AddComponent<engine::SkeletonAnimation>();
    figure->SetRig(rig);
    return figure;
}

// One effect of the weather holder: particles of the game's weather pictures over the whole view.
GameObject* Weather(Transform* parent, EnvironmentEffects::EffectName name, const char* sprite, float rate,
                    Vec2 velocity, float size) {
    // Created inactive, so nothing is emitted until the object is switched on. The enum's number
    // keeps the names of the effects apart.
    GameObject* go = GameObject::Create("Effect" + std::to_string(static_cast<int>(name)), parent, false);
    const bool falls = velocity.y < 0.0f;
    // Falling particles start at the top edge of the view, y = 9.6, and the others at the bottom
    // edge, y = -9.6.
    go->transform()->SetLocalPosition(engine::Vec3{0.0f, falls ? CAMERA_SIZE : -CAMERA_SIZE, 0.0f});
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->SetSprite(sprite);
    engine::ParticleEmitterSettings& s = particles->settings();
    s.rate = rate;
    // Long enough to cross the view's height of 19.2 units: rain at 14 units a second lives about
    // 1.37 s. The floor of 0.5 rules out a division by zero and caps the life at 38.4 s.
    s.lifetimeMin = s.lifetimeMax = 2.0f * CAMERA_SIZE / std::max(0.5f, std::abs(velocity.y));
    const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    s.speedMin = speed * 0.8f;
    s.speedMax = speed * 1.2f;
    // Dividing by the speed gives a unit vector, so the velocity must not be zero. For snow, {0.5,
    // -2.5} has a speed of about 2.55 and a direction of about {0.20, -0.98}.
    s.direction = {velocity.x / speed, velocity.y / speed};
    s.spread = 10.0f;
    s.radius = CAMERA_SIZE * 0.6f;
    s.sizeMin = size * 0.7f;
    s.sizeMax = size * 1.3f;
    return go;
}

GameObject* Plain(const char* name) { return GameObject::Create(name); }

// The table is built on the first call and kept for the whole run, so the row pointers that Find
// returns stay valid. A new scene needs a row here; names must be unique, because Find stops at
// the first match.
const std::vector<SceneDef>& Defs() {
    static const std::vector<SceneDef> defs = {
        {"TestAnimations", false,
         [](Transform*) {
             GameObject* go = Plain("TestAnimations");
             Figure(go->transform(), "Players/Bear", {-2.5f, -2.0f, 0.0f}, true);
             Figure(go->transform(), "Players/Fox", {2.5f, -2.0f, 0.0f}, true);
             // Gathered too, though not shown.
             Figure(go->transform(), "Players/Cat", {0.0f, 3.0f, 0.0f}, false);
             // Added last, so that the three figures are in place before the component gathers its
             // children in Start.
             go->AddComponent<TestAnimations>();
             return go;
         }},
        {"TestButton", false,
         [](Transform*) {
             GameObject* go = Plain("TestButton");
             go->AddComponent<TestButton>();
             return go;
         }},
        {"TestDummy", false,
         [](Transform* canvas) {
             RateDialogUIPrefab::PlaceOpener(canvas);
             GameObject* go = Plain("TestDummy");
             go->AddComponent<TestDummy>();
             return go;
         }},
        {"TestEnvironmentEffects", false,
         [](Transform*) {
             using E = EnvironmentEffects::EffectName;
             GameObject* go = Plain("TestEnvironmentEffects");
             auto* holder = go->AddComponent<EnvironmentEffects>();
             // NONE gets no entry: the holder has seven effects for the combo's eight choices.
             auto add = [&](E name, GameObject* effect) { holder->effects.push_back({name, effect}); };
             add(E::RAIN, Weather(go->transform(), E::RAIN, "Effects/Particles/RainDrop", 40.0f, {-1.0f, -14.0f}, 0.5f));
             add(E::RAIN_STORM,
                 Weather(go->transform(), E::RAIN_STORM, "Effects/Particles/RainDrop", 140.0f, {-5.0f, -22.0f}, 0.6f));
             add(E::SNOW, Weather(go->transform(), E::SNOW, "Effects/Particles/Snowflake", 20.0f, {0.5f, -2.5f}, 0.5f));
             add(E::SNOW_STORM,
                 Weather(go->transform(), E::SNOW_STORM, "Effects/Particles/Snowflake", 90.0f, {-3.0f, -6.0f}, 0.6f));
             add(E::AMBER, Weather(go->transform(), E::AMBER, "Effects/Particles/Mote", 15.0f, {0.3f, 1.2f}, 0.4f));
             add(E::AURA, Weather(go->transform(), E::AURA, "Effects/Particles/Star", 25.0f, {0.0f, 2.0f}, 0.4f));
             add(E::BUBBLES,
                 Weather(go->transform(), E::BUBBLES, "Effects/Particles/FloatBubble", 8.0f, {0.2f, 2.5f}, 0.9f));
             // Added after the holder and its list, because this component looks the holder up in
             // Awake and asks for an effect as soon as it is enabled.
             go->AddComponent<TestEnvironmentEffects>();
             return go;
         }},
        {"TestJsonConvert", false,
         [](Transform*) {
             GameObject* go = Plain("TestJsonConvert");
             // A member outside the expected three makes the replacement visible: the first log
             // line shows "0", while the set that Start then fills does not hold it.
             go->AddComponent<TestJsonConvert>()->data = {"0"};
             return go;
         }},
        {"TestPlayerPrefs", false,
         [](Transform*) {
             GameObject* go = Plain("TestPlayerPrefs");
             go->AddComponent<TestPlayerPrefs>();
             return go;
         }},
        {"TestUnbiasedTIme", false,
         [](Transform*) {
             GameObject* go = Plain("TestUnbiasedTIme");
             go->AddComponent<TestUnbiasedTIme>();
             return go;
         }},
        {"TestUnlockUI", true,
         [](Transform* canvas) {
             SocialScreens::BuildSharePanel(canvas);
             GameObject* go = Plain("TestUnlockUI");
             go->AddComponent<TestUnlockUI>();
             return go;
         }},
        {"JsonTest", false,
         [](Transform*) {
             GameObject* go = Plain("JsonTest");
             go->AddComponent<JsonTest>();
             return go;
         }},
        {"LingoText", false,
         [](Transform* canvas) {
             // A label of the game's own text table, so that the switch shows.
             Label(canvas, "Sample", "", {0.0f, -300.0f}, {900.0f, 160.0f}, 90)->gameObject()->AddComponent<TableText>(
                 "ID_PLAY");
             GameObject* go = Plain("LingoText");
             go->AddComponent<LingoText>();
             return go;
         }},
        {"BuyDialogTest", false,
         [](Transform* canvas) {
             GameObject* go = UiBuilder::Rect("BuyDialogTest", canvas, CENTRE, CENTRE, {0.0f, -300.0f}, {600.0f, 200.0f})
                                  ->gameObject();
             UiBuilder::AddButton(go, "UI/Buttons/Green");
             engine::Text* text = Label(go->transform(), "Label", "", {0.0f, 0.0f}, {560.0f, 160.0f}, 70);
             go->AddComponent<BuyDialogTest>()->mytext = text;
             return go;
         }},
        {"ZorvCrypterTest", false,
         [](Transform*) {
             GameObject* go = Plain("ZorvCrypterTest");
             auto* test = go->AddComponent<ZorvCrypterTest>();
             test->toEncode = "Plinkory";
             // Encrypted on the spot, so this field holds a text the crypter made itself, while
             // the next one holds plain words that did not come from Encrypt.
             test->toDecode1 = Zorv::ZorvCrypter::Encrypt("tester's round trip", "");
             test->toDecode2 = "not a cipher text";
             test->toDecode3 = "";
             return go;
         }},
        {"ZorvTextSetter", false,
         [](Transform* canvas) {
             engine::Text* label = Label(canvas, "ZorvTextSetter", "Plinkory", {0.0f, -300.0f}, {900.0f, 160.0f}, 90);
             label->gameObject()->AddComponent<ZorvText>();
             label->gameObject()->AddComponent<ZorvTextSetter>();
             return label->gameObject();
         }},
        {"Test", false,
         [](Transform*) {
             GameObject* go = Plain("Test");
             go->AddComponent<Test>();
             return go;
         }},
    };
    return defs;
}

// The match is exact, upper and lower case included. An unknown name gives null, which callers
// must test.
const SceneDef* Find(const std::string& name) {
    for (const SceneDef& d : Defs()) {
        if (name == d.name) return &d;
    }
    return nullptr;
}

// The run's one chosen name, shared by Choose, BuildScene and InstallOpener. A local static is
// made on first use, so callers need not care about initialisation order. Empty means that no test
// scene was asked for.
std::string& ChosenName() {
    static std::string name;
    return name;
}

// The dialogs and toasts every scene may open.
void EnsureScreens() {
    // Each step here runs only when its result is absent, so a second call, or a call on a map
    // that already has the dialog and toast, adds no duplicate. A prefab must be registered before
    // it can be instantiated.
    if (!engine::Resources::HasPrefab(ZorvDialogPrefabs::DIALOG)) ZorvDialogPrefabs::Register();
    if (!ZorvDialog::HasInstance()) engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    if (!engine::Resources::HasPrefab(ZorvOverlayPrefabs::TOAST)) ZorvOverlayPrefabs::Register();
    if (!ZorvToast::HasInstance()) engine::Resources::Instantiate(ZorvOverlayPrefabs::TOAST);
    ShopScreens::Ensure();
}

engine::Canvas* SceneCanvas(const std::string& name) {
    UiBuilder::RegisterArtBorders();
    // The canvas takes the scene's name, so "LingoText" gives "LingoTextCanvas".
    return UiBuilder::CreateCanvas(name + "Canvas", engine::Canvas::DEFAULT_LAYER, CANVAS_ORDER);
}

// Waits for the launch to bring up the home screen, then opens the chosen scene once and removes itself.
class TestSceneOpener : public engine::Component {
public:
    std::string scene;

protected:
    void Update() override {
        // The launch counts as over once no Loader is left and no scene load is running; until
        // then the check is repeated at each Update.
        if (engine::FindObjectOfType<Loader>(true) != nullptr || engine::SceneManager::IsLoading()) return;
        const int target = TestScenes::OnMap(scene) ? SceneList::MAP : TestScenes::SCENE_INDEX;
        // When the target is already active, as the map may be after the launch, no load is
        // requested and the scene is placed at once.
        if (engine::SceneManager::ActiveSceneIndex() != target) {
            if (!requested) {
                // Set before the load is requested, so that later Updates, which may still see the
                // old scene as active, do not request it again.
                requested = true;
                engine::Log::Info("TestScenes: opening " + scene);
                engine::SceneManager::LoadScene(target);
            }
            return;
        }
        // A scene of its own has already been filled by BuildScene during the load, so only a map
        // scene still needs its objects.
        if (target == SceneList::MAP) TestScenes::Place(scene);
        // The opener outlives scene loads, so it has to remove itself; otherwise a map scene would
        // be placed again at every Update.
        engine::Object::Destroy(gameObject());
    }

private:
    bool requested = false;
};

// The level table's release check over the game: its four buttons at the left edge, for the whole run.
struct LevelSheetChoice {
    // Empty until --level-table gives a status that parses, and InstallLevelSheet does nothing
    // while it is empty.
    std::optional<TestLevelsCloudConfig::TestStatus> status;
    EditorSettings settings;
};

// --level-table fills the status and --editor-settings the settings. They write to separate
// fields, so the order of the two flags does not matter.
LevelSheetChoice& Sheet() {
    static LevelSheetChoice choice;
    return choice;
}

void InstallLevelSheet(engine::App&) {
    const LevelSheetChoice& choice = Sheet();
    if (!choice.status) return;
    // An empty cloudBase leaves the downloader's own base as it is.
    if (!choice.settings.cloudBase.empty()) LevelsConfigDownloader::Instance()->SetDownloadBase(choice.settings.cloudBase);
    GameObject* go = GameObject::Create("TestLevelsCloudConfig");
    engine::Object::DontDestroyOnLoad(go);
    auto* sheet = go->AddComponent<TestLevelsCloudConfig>();
    sheet->status = *choice.status;
    sheet->localFilePath = choice.settings.mirrorFolder;
    sheet->scriptsFolder = choice.settings.scriptsFolder;
    // A game that does not parse leaves the component's default in place.
    if (const auto game = TestLevelsCloudConfig::ParseGame(choice.settings.game)) sheet->currentGame = *game;
    // The drawer captures a Ref instead of the raw pointer, so it can tell when the component is
    // gone and then draws nothing.
    engine::Ref<TestLevelsCloudConfig> ref(sheet);
    ImGuiLayer::Add(sheet, [ref] {
        TestLevelsCloudConfig* s = ref.get();
        if (s == nullptr) return;
        if (TestSceneGui::Button("TestCloudnow", "TestCloudnow", 10.0f, 0.0f, 100.0f, 40.0f)) s->DownloadNow();
        if (TestSceneGui::Button("TestLocalNow", "TestLocalNow", 10.0f, 50.0f, 100.0f, 40.0f)) s->TestLocalNow();
        if (TestSceneGui::Button("CopyS3Local", "CopyS3Local", 10.0f, 110.0f, 100.0f, 40.0f)) s->CopyToS3();
        if (TestSceneGui::Button("SyncLocalToCloud", "SyncLocalToCloud", 10.0f, 170.0f, 100.0f, 40.0f)) s->SyncRef();
    });
}

void InstallOpener(engine::App&) {
    if (ChosenName().empty()) return;
    // Done before the opener exists, so a scene that asks MayWipeStore at its start already finds
    // the mark on a fresh folder.
    TestScenes::ClaimFolderIfFresh();
    GameObject* go = GameObject::Create("TestSceneOpener");
    // The opener must survive the load it requests itself, or it could not place a map scene
    // afterwards.
    engine::Object::DontDestroyOnLoad(go);
    go->AddComponent<TestSceneOpener>()->scene = ChosenName();
}

}  // namespace

std::vector<std::string> TestScenes::Names() {
    std::vector<std::string> names;
    for (const SceneDef& d : Defs()) names.emplace_back(d.name);
    return names;
}

bool TestScenes::Exists(const std::string& name) { return Find(name) != nullptr; }

// An unknown name answers false, the same as a known scene that does not use the map.
bool TestScenes::OnMap(const std::string& name) {
    const SceneDef* d = Find(name);
    return d != nullptr && d->onMap;
}

bool TestScenes::Choose(const std::string& name) {
    // An unknown name changes nothing: an earlier choice and its registration stay.
    if (!Exists(name)) return false;
    ChosenName() = name;
    // The builder takes no name and reads the chosen one when it runs, so a single registration
    // serves every scene.
    engine::SceneRegistry::Register(SCENE_INDEX, SCENE_NAME, &TestScenes::BuildScene);
    return true;
}

const std::string& TestScenes::Chosen() { return ChosenName(); }

// Fills the registered scene from nothing. The camera, the shared screens and the canvas come
// before the row's builder, which adds only its own objects and may rely on them.
void TestScenes::BuildScene() {
    const std::string& name = ChosenName();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x2b, 0x3a, 0x67));
    EnsureScreens();
    engine::Canvas* canvas = SceneCanvas(name);
    Label(canvas->transform(), "Title", name, {0.0f, 250.0f}, {1000.0f, 140.0f}, 80);
    if (const SceneDef* d = Find(name)) d->build(canvas->transform());
}

// Adds a scene's objects to whatever scene is active, with no camera or title of its own. An
// unknown name returns null before anything is created.
GameObject* TestScenes::Place(const std::string& name) {
    const SceneDef* d = Find(name);
    if (d == nullptr) return nullptr;
    EnsureScreens();
    return d->build(SceneCanvas(name)->transform());
}

void TestScenes::ClaimFolderIfFresh() {
    // Either key is enough to count the folder as a player's. Only a folder with neither gets the
    // mark, so starting a test scene on a real save does not open it to wiping.
    const bool playersSave = engine::ObscuredPrefs::HasKey(Zorv::LocalAnalytics::PP_KEY_DATA) ||
                             engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::MAX_UNLOCKED_LEVEL_KEY);
    if (!playersSave) ClaimFolder();
}

void TestScenes::ClaimFolder() {
    engine::PlayerPrefs::SetInt(SCRATCH_KEY, 1);
    // Saved at once, so the mark does not depend on a later save or an orderly exit.
    engine::PlayerPrefs::Save();
}

bool TestScenes::MayWipeStore(const std::string& who) {
    // A missing mark reads as 0 and is refused; only the value 1 lets the caller go on. The tests
    // that delete the whole store must claim the folder again, since the mark lies in that same
    // store.
    if (engine::PlayerPrefs::GetInt(SCRATCH_KEY, 0) == 1) return true;
    engine::Log::Warning(who + ": refused: the data folder " + engine::App::DataDir().string() +
                         " holds a player's save; start the test scene with --data-dir on an empty folder");
    return false;
}

// Each handler answers an empty string when it accepts its value and an error text when it does
// not.
void RegisterTestSceneFlags() {
    AddFlag(Flag{"--test-scene", true, "open a test scene after the launch (list: print their names)",
                 [](const std::string& value) -> std::string {
                     if (value == "list") {
                         for (const std::string& name : TestScenes::Names()) std::printf("%s\n", name.c_str());
                         // Listing the names ends the process here with status 0, so no scene is
                         // chosen or opened.
                         std::exit(0);
                     }
                     if (!TestScenes::Choose(value)) return "unknown test scene '" + value + "' (see --test-scene list)";
                     // Reached only with a known name, so a run without a valid choice gets no
                     // opener.
                     engine::App::AddInstaller("TestScenes", &InstallOpener);
                     return {};
                 }});
    AddFlag(Flag{"--level-table", true,
                 "TEST_BEFORE_UPLOAD, TEST_AFTER_UPLOAD or READY_TO_RELEASE: the level table to play, and the "
                 "release check's four buttons over the game",
                 [](const std::string& value) -> std::string {
                     // Stored first and tested afterwards: an unknown word leaves the status
                     // empty, even after an earlier valid one, and adds no installer.
                     Sheet().status = TestLevelsCloudConfig::ParseStatus(value);
                     if (!Sheet().status) return "unknown table status '" + value + "'";
                     engine::App::AddInstaller("LevelSheet", &InstallLevelSheet);
                     return {};
                 }});
    // These settings take effect only together with --level-table, because InstallLevelSheet
    // returns before reading them when there is no status.
    AddFlag(Flag{"--editor-settings", true,
                 "the developer's settings file: the cloud mirror and scripts folders of --level-table",
                 [](const std::string& value) -> std::string {
                     if (!Sheet().settings.Load(value)) return "cannot read the settings file " + value;
                     return {};
                 }});
}

}  // namespace tester
