// plinkory-map-helpers: the developer's helpers for the world map and the level files.
//
//   plinkory-map-helpers [--settings FILE] [--assets DIR] COMMAND ...
//
//   sections [--from N] [--count M]
//       The world sections of the game's map (as the map scene builds them): name, levels, height, gate.
//   clone-worlds --from K --count N [--delta Y | --auto-detect-delta] [--gates-gap Y]
//       Loads the game's map and clones sections K .. K+N-1 after its last one, numbering their level spots on
//       from its last level, each copy Y higher (default: the map's own section height; --auto-detect-delta takes
//       the height of the region picture), a copy without a gate another --gates-gap higher. Prints the copies.
//   copy-views --from K --count N
//       Repeats looks K .. K+N-1 of the sprite registry after its last one; prints the new count.
//   sprites IMAGE... [--sprite NAME]... [--clean]
//       Spawns a world sprite for each image name by the naming rule (WorldSprite07), stacks them 7.68 apart
//       and, with --sprite, gives them the named pictures in turn; prints each sprite's name, height and picture.
//   shuffle [--map-data DIR] [--min 21] [--max 100] [--batch 20] [--write]
//       Shuffles the levels of a working copy of the level files in batches (DIR, else the settings'
//       "mapDataFolder"). Without --write it only logs what would move.
//   validate-platform
//       Logs the store flavour of the packaged library settings.
//
// The settings file (see tools/editor/EditorSettings.h) names the developer's folders; flags win over it.
// Bad arguments: one line on stderr and exit code 2; a helper that fails: exit code 1.
#include <cstdio>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Orbline/Scripts/SceneScript/Map/MapBackdrop.h"
#include "Scenes/SceneList.h"
#include "Scripts/Map/GateItem.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/TesterTool/SetAndroidPlatform.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "editor/EditorArgs.h"
#include "editor/EditorLevelShuffle.h"
#include "editor/EditorSettings.h"
#include "editor/EditorSpawnSprites.h"
#include "editor/FixAllYPosition.h"
#include "editor/LevelPortHelper.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "plinkory-map-helpers: %s\n", message.c_str());
    return 2;
}

std::string GateOf(const MapWorld& world) {
    const auto* gate = world.gameObject()->GetComponentInChildren<GateItem>(true);
    return gate != nullptr ? std::to_string(gate->myIndex) : "-";
}

void PrintSection(const MapWorld& world) {
    std::printf("%-16s levels %5d .. %5d  y %8.2f  gate %s\n", world.gameObject()->name().c_str(), world.minLevel,
                world.maxLevel, world.transform()->localPosition().y, GateOf(world).c_str());
}

// The game's map scene, as a player's map would show it; null when it did not load.
BranchPairSetup* LoadMap(engine::testing::Host& host) {
    Zorv::ZorvEngineClock::Install();
    GlobalData::LoadLevelData(false);
    SceneList::RegisterAll();
    if (!engine::SceneManager::LoadSceneNow(SceneList::MAP)) return nullptr;
    host.Step();
    return BranchPairSetup::Instance.get();
}

int Sections(engine::testing::Host& host, EditorArgs& args) {
    const int from = args.Int("--from", 0, 0, MapLayout::SECTION_COUNT);
    const int count = args.Int("--count", MapLayout::SECTION_COUNT, 0, MapLayout::SECTION_COUNT);
    if (args.Rest().size() > 1) return Fail("sections takes no words");
    if (!args.error().empty()) return Fail(args.error());
    BranchPairSetup* map = LoadMap(host);
    if (map == nullptr) return Fail("the map scene did not load");
    for (int i = from; i < from + count && i < static_cast<int>(map->worlds.size()); ++i) {
        if (const MapWorld* world = map->worlds[static_cast<size_t>(i)].get()) PrintSection(*world);
    }
    return 0;
}

int CloneWorlds(engine::testing::Host& host, EditorArgs& args) {
    LevelPortHelper::WorldsMapHelper helper;
    helper.cloneFrom = args.Int("--from", -1, 0, MapLayout::SECTION_COUNT * 2);
    helper.cloneCount = args.Int("--count", 1, 1, MapLayout::SECTION_COUNT);
    helper.mapPlacementDelta.y = args.Float("--delta", MapLayout::SECTION_HEIGHT);
    helper.autoDetectDelta = args.Switch("--auto-detect-delta");
    helper.worldGatesGap.y = args.Float("--gates-gap", 0.0f);
    helper.startCloning = true;
    args.Rest();
    if (!args.error().empty()) return Fail(args.error());
    if (helper.cloneFrom < 0) return Fail("clone-worlds needs --from K");
    BranchPairSetup* map = LoadMap(host);
    if (map == nullptr) return Fail("the map scene did not load");
    helper.worldsParent = map->transform();
    const size_t before = map->worlds.size();

    engine::GameObject* tool = engine::GameObject::Create("LevelPortHelper");
    // The helper measures a section by the picture it is given: the map's region picture.
    engine::GameObject* picture = engine::GameObject::Create("RegionPicture", tool->transform());
    picture->AddComponent<engine::SpriteRenderer>()->SetSprite(MapBackdrop::PictureOf(0));
    auto* port = tool->AddComponent<LevelPortHelper>();
    port->worldMapHelper = helper;
    port->OnSelected();
    std::printf("section height %.2f\n", port->worldMapHelper->mapPlacementDelta.y);
    for (size_t i = before; i < map->worlds.size(); ++i) {
        if (const MapWorld* world = map->worlds[i].get()) PrintSection(*world);
    }
    return map->worlds.size() > before ? 0 : 1;
}

int CopyViews(engine::testing::Host& host, EditorArgs& args) {
    (void)host;
    LevelPortHelper::WorldViewHelper helper;
    helper.copyFrom = args.Int("--from", 0, 0, 1 << 20);
    helper.addCount = args.Int("--count", 0, 0, 1 << 20);
    helper.startCopy = true;
    args.Rest();
    if (!args.error().empty()) return Fail(args.error());
    engine::GameObject* registry = engine::GameObject::Create("SpriteLoader");
    auto* loader = registry->AddComponent<SpriteLoader>();
    loader->LoadDefaultLooks();
    const size_t before = loader->views.size();
    helper.spriteLoader = loader;
    auto* port = engine::GameObject::Create("LevelPortHelper")->AddComponent<LevelPortHelper>();
    port->worldViewHelper = helper;
    port->OnSelected();
    std::printf("looks %zu -> %zu\n", before, loader->views.size());
    return loader->views.size() > before || helper.addCount == 0 ? 0 : 1;
}

int Sprites(EditorArgs& args) {
    const std::vector<std::string> pictures = args.Values("--sprite");
    const bool clean = args.Switch("--clean");
    std::vector<std::string> words = args.Rest();
    if (!args.error().empty()) return Fail(args.error());
    words.erase(words.begin());
    if (words.empty()) return Fail("sprites needs image names");

    // The pictures as the map's UI laid them out: a holder per picture, the image two levels down.
    engine::GameObject* images = engine::GameObject::Create("MapImages");
    for (size_t i = 0; i < words.size(); ++i) {
        engine::GameObject* holder = engine::GameObject::Create<engine::RectTransform>("Holder" + std::to_string(i),
                                                                                        images->transform());
        engine::GameObject* frame = engine::GameObject::Create<engine::RectTransform>("Frame", holder->transform());
        engine::GameObject* image = engine::GameObject::Create<engine::RectTransform>(words[i], frame->transform());
        image->AddComponent<engine::Image>();
    }
    engine::GameObject* map = engine::GameObject::Create("WorldSprites");
    {
        // The helper runs when enabled: its fields are set first, as a scene would hold them.
        engine::BuildScope scope;
        auto* spawn = images->AddComponent<EditorSpawnSprites>();
        spawn->parent = map->transform();
        spawn->CLEAN = clean;
    }

    auto* fix = map->AddComponent<FixAllYPosition>();
    fix->SetY();
    if (!pictures.empty()) {
        for (const std::string& name : pictures) fix->toSet.push_back(engine::SpriteLibrary::Load(name));
        fix->SetSprites();
    }
    for (const engine::Transform* child : map->transform()->children()) {
        const auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>();
        const std::string picture = renderer != nullptr && renderer->sprite() ? renderer->sprite()->name() : "-";
        std::printf("%-16s y %8.2f  %s\n", child->gameObject()->name().c_str(), child->localPosition().y,
                    picture.c_str());
    }
    return 0;
}

int Shuffle(EditorArgs& args, const EditorSettings& settings) {
    engine::GameObject* tool = engine::GameObject::Create("EditorLevelShuffle", nullptr, false);
    auto* shuffle = tool->AddComponent<EditorLevelShuffle>();
    const std::optional<std::string> folder = args.Value("--map-data");
    shuffle->FOLDER = folder ? EditorSettings::Folder(*folder, ".") : settings.mapDataFolder;
    shuffle->minLevel = args.Int("--min", shuffle->minLevel, 1, GlobalData::LAST_DESIGNED_LEVEL);
    shuffle->maxLevel = args.Int("--max", shuffle->maxLevel, 1, GlobalData::LAST_DESIGNED_LEVEL);
    shuffle->batchSize = args.Int("--batch", shuffle->batchSize, 1, GlobalData::LAST_DESIGNED_LEVEL);
    shuffle->isDryRun = !args.Switch("--write");
    args.Rest();
    if (!args.error().empty()) return Fail(args.error());
    if (shuffle->FOLDER.empty()) return Fail("shuffle needs --map-data DIR or \"mapDataFolder\" in the settings");
    return shuffle->ShuffleAll() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    EditorArgs args(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (args.Switch("--help") || args.Switch("-h") || argc < 2) {
        std::puts("plinkory-map-helpers [--settings FILE] [--assets DIR] sections | clone-worlds | copy-views | "
                  "sprites | shuffle | validate-platform  (see the head of tools/plinkory-map-helpers/main.cpp)");
        return argc < 2 ? 2 : 0;
    }
    EditorSettings settings;
    if (const std::optional<std::string> file = args.Value("--settings")) {
        if (!settings.Load(*file)) return Fail("the settings file " + *file + " was not read");
    }
    engine::testing::HostOptions options;
    options.assetsDir = args.Value("--assets").value_or(std::string());
    if (!args.error().empty()) return Fail(args.error());
    // A developer's executable: the helpers that run scripts or rewrite files may run here.
    TesterBuild::MarkHasTools();
    engine::testing::Host host(options);

    std::vector<std::string> rest = EditorArgs(args).Rest();
    if (rest.empty()) return Fail("no command");
    const std::string command = rest.front();
    if (command == "sections") return Sections(host, args);
    if (command == "clone-worlds") return CloneWorlds(host, args);
    if (command == "copy-views") return CopyViews(host, args);
    if (command == "sprites") return Sprites(args);
    if (command == "shuffle") return Shuffle(args, settings);
    if (command == "validate-platform") {
        SetAndroidPlatform::Validate();
        return 0;
    }
    return Fail("unknown command " + command);
}
