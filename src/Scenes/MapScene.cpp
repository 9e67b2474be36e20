/*
 * Builds the level map scene: Build files the prefabs, brings up the managers, then creates the
 * camera, the controller, the world, the cloud and the screen. The order carries data: managers
 * are instantiated from prefabs filed just before, the cloud is placed from the camera's size, and
 * BuildWorld fills in the controller's links to the map setup and the marker before BuildScreen
 * gets the controller. The world is a tree of sections, each centred on its own height, with one
 * holder per level. BuildLevelButton is not called directly but filed as a prefab under
 * LEVEL_BUTTON_PREFAB.
 */
#include "Scenes/MapScene.h"

#include <string>

#include "Dravik/Requests/DravikLinkFriendsManager.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/LevelStars.h"
#include "Orbline/Scripts/SceneScript/Map/MapBackdrop.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "Orbline/Scripts/SceneScript/Map/MapMarker.h"
#include "Orbline/Scripts/SceneScript/Map/MapTapRouter.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Orbline/Scripts/SceneScript/Map/MyCamVisibility.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scenes/GameSceneWarmUp.h"
#include "Scenes/MapRewardButtons.h"
#include "Scripts/Ads/VideoGiftSlot.h"
#include "Scenes/ShopScreens.h"
#include "Scripts/ItemManager.h"
#include "Scenes/SocialScreens.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "Scripts/Map/GateItem.h"
#include "Scripts/Map/GateOpening.h"
#include "Scripts/Map/MapAchievementBox.h"
#include "Scripts/Map/ParallaxScrolling.h"
#include "Scripts/Map/ZorvMapAchievementManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/TesterTool/DebugTools.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/Home/HomeCanvas.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/app/App.h"
#include "engine/anim/AnimationClip.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"

namespace {

// The sea and sand the camera clears to, under the region pictures.
const engine::Color MAP_CLEAR = engine::Color::FromBytes(0xf0, 0xc8, 0x7a);
// Level button sizes: the pictures are 128 design pixels; unlocked ones are drawn 84 wide, the current one 96.
constexpr float BUTTON_SCALE = 0.66f;
constexpr float CURRENT_SCALE = 0.75f;
constexpr float STARS_SCALE = 0.45f;
constexpr float STARS_Y = -0.40f;
constexpr float NUMBER_Y = 0.02f;
const engine::Color NUMBER_OUTLINE = engine::Color::FromBytes(0x0b, 0x34, 0x70);
constexpr float GATE_ARCH_SCALE = 0.6f;
// The marker's pin stands on the level button's top; its window shows the character's face.
constexpr float PIN_Y = 0.78f;
// The face hangs under the pin and inherits this scale, so the face's offset and size are divided
// by it when it is placed.
constexpr float PIN_SCALE = 0.62f;
constexpr float FACE_Y = 0.12f;
constexpr float FACE_SCALE = 0.36f;
// The drifting cloud, in world units under the camera: right of centre near the top of the view, drifting left
// and coming round again; above the region pictures of the background layer, below everything else.
constexpr float CLOUD_X = 1.3f;
constexpr float CLOUD_BELOW_TOP = 1.65f;
constexpr float CLOUD_SCALE = 0.86f;
constexpr float CLOUD_ALPHA = 0.85f;
constexpr int CLOUD_ORDER = 100;
constexpr float CLOUD_DRIFT = -0.14f;
constexpr float CLOUD_WRAP_X = 4.0f;
// The scroll limits' gaps of this map, drawn so that a closed gate stays in full view.
constexpr float MAP_IPAD_GAP = -0.5f;
constexpr float MAP_IPHONE_GAP = -1.4f;

// The map owns the flags other screens set on their way to it: the home screen's Play (a fresh player's first
// level is the one the marker stands on afterwards) and the buttons that drop a queued play dialog.
const bool linked = [] {
    // This initializer runs during static initialization and only files the installer; the links
    // are set when the installer runs. The bool exists just to give the lambda a place to be
    // called from.
    engine::App::AddInstaller("Map.Links", [](engine::App&) {
        HomeCanvas::mapLinks.resetAllValue = &BranchPairSetup::ResetAllValue;
        HomeCanvas::mapLinks.setLastVisit = [](int level) { LevelSelectController::LastVisit = level; };
        CancelAutoPlayButton::clearAutoPlay = [] { LevelSelectController::needShowPlayDialog = false; };
    });
    return true;
}();

// The keys are absolute scales, not factors on the current one: the picture swells from 0.75 to
// 0.8025 at 0.6 s and is back at 1.2 s, so the loop has no jump. While it plays, the clip
// therefore takes the place of the BUTTON_SCALE set on the picture.
std::shared_ptr<engine::AnimationClip> CurrentPulse() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = SelectLevel::CURRENT_PULSE_CLIP;
    clip->loop = true;
    const float a = CURRENT_SCALE;
    const float b = CURRENT_SCALE * 1.07f;
    using engine::AnimProperty;
    using engine::Curve;
    clip->Track("", AnimProperty::ScaleX, Curve::FromPoints({{0.0f, a}, {0.6f, b}, {1.2f, a}}, engine::CurveMode::EaseInOut));
    clip->Track("", AnimProperty::ScaleY, Curve::FromPoints({{0.0f, a}, {0.6f, b}, {1.2f, a}}, engine::CurveMode::EaseInOut));
    return clip;
}

// The root is a bare handle; the Button under it takes the taps and carries SelectLevel, with the
// picture, number and stars as its children. The pulse sits on the Background alone, so the number
// and stars keep their size while the picture swells.
engine::GameObject* BuildLevelButton(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("LevelButton", parent);
    engine::GameObject* go = engine::GameObject::Create("Button", root->transform());
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<SelectLevel>();

    engine::GameObject* background = engine::GameObject::Create("Background", go->transform());
    auto* scale = background->transform();
    scale->SetLocalScale({BUTTON_SCALE, BUTTON_SCALE, 1.0f});
    auto* image = background->AddComponent<engine::SpriteRenderer>();
    // The sorting orders stack the button: picture 0, stars 2, number 3. The gate's arch uses 1,
    // which puts it over the pictures and under the stars and numbers.
    image->SetSortingOrder(0);
    auto* pulse = background->AddComponent<engine::SimpleAnimation>();
    pulse->AddClip(CurrentPulse());
    // Off from the start, so a new button does not pulse; SelectLevel gets the component through
    // myAnimation.
    pulse->SetEnabled(false);
    button->bgroundSprite = image;
    button->myAnimation = pulse;

    engine::GameObject* number = engine::GameObject::Create("Number", go->transform());
    number->transform()->SetLocalPosition(engine::Vec3{0.0f, NUMBER_Y, 0.0f});
    auto* label = number->AddComponent<MapLabel>();
    label->settings().size = 30;
    label->outlineWidth = 3.0f;
    label->settings().outlineColor = NUMBER_OUTLINE;
    label->box = {96.0f, 48.0f};
    label->SetSortingOrder(3);
    button->MapName = label;

    engine::GameObject* stars = engine::GameObject::Create("Stars", go->transform());
    stars->transform()->SetLocalPosition(engine::Vec3{0.0f, STARS_Y, 0.0f});
    stars->transform()->SetLocalScale({STARS_SCALE, STARS_SCALE, 1.0f});
    auto* strip = stars->AddComponent<engine::SpriteRenderer>();
    strip->SetSortingOrder(2);
    button->StarContainer = stars->AddComponent<LevelStars>();
    return root;
}

}  // namespace

void MapScene::RegisterPrefabs() {
    engine::Resources::RegisterPrefab(LEVEL_BUTTON_PREFAB, &BuildLevelButton);
    MapAchievementBox::RegisterPrefab();
    GateOpening::RegisterPrefabs();
    SocialScreens::RegisterPrefabs();
    MapRewardButtons::RegisterPrefabs();
    VideoGiftSlot::RegisterPrefabs();
    // These two are filed only when absent, so a registration that already exists is kept. The
    // calls above run every time.
    if (!engine::Resources::HasPrefab(SpriteLoader::PREFAB_NAME)) SpriteLoader::RegisterPrefab();
    if (!engine::Resources::HasPrefab(ZorvDialogPrefabs::DIALOG)) ZorvDialogPrefabs::Register();
}

// RegisterPrefabs must have run first, since the sprite loader and the dialog are instantiated by
// prefab name. The checks let a later map build pass over managers that already hold their data.
void MapScene::EnsureManagers() {
    // The launch sequence brings these up; a map opened first (tests, tools) brings them up itself.
    UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks->gateLevels.empty()) unlocks->Initialize();
    ZorvMapAchievementManager* boxes = ZorvMapAchievementManager::Instance();
    if (!boxes->IsRead()) boxes->Initialize();
    // The result is dropped on purpose here and on the next line: the calls are made only so that
    // the instances exist.
    ItemManager::Instance();
    TextStrings::Instance();
    BubbleThemeManager* themes = BubbleThemeManager::Instance();
    // None counts as not initialized, so a theme that is already set is left as it is.
    if (themes->charTheme == CharacterTheme::None) themes->Initialize();
    // This call has no check in front of it, so Initialize has to bear being repeated on every map
    // build.
    Zorv::ZorvTween::Instance()->Initialize();
    if (!SpriteLoader::HasInstance()) engine::Resources::Instantiate(SpriteLoader::PREFAB_NAME);
    if (!ZorvDialog::HasInstance()) engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    ShopScreens::Ensure();
}

void MapScene::Build() {
    (void)linked;
    RegisterPrefabs();
    UiBuilder::RegisterArtBorders();
    EnsureManagers();

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(MAP_CLEAR);
    // The size must be set before BuildCloud, which reads it to find the top of the view.
    camera->SetOrthographicSize(LevelSelectController::MAP_CAMERA_SIZE);

    engine::GameObject* controllerObject = engine::GameObject::Create("LevelSelectController");
    controllerObject->AddComponent<TouchScroller>();
    auto* controller = controllerObject->AddComponent<LevelSelectController>();
    controller->IpadGap = MAP_IPAD_GAP;
    controller->IphoneGap = MAP_IPHONE_GAP;
    controllerObject->AddComponent<MapTapRouter>();

    engine::GameObject* friends = engine::GameObject::Create("FriendsMap");
    friends->AddComponent<DravikFriendsMap>();
    // The map holds the player's links to friends through the backend (the manager runs where a scene holds it).
    engine::GameObject::Create("LinkFriends")->AddComponent<Zorv::Dravik::API::DravikLinkFriendsManager>();

    // Besides returning the map's root, BuildWorld sets the controller's branchPairSetup and
    // SquirrelIcon.
    controller->MapCanvas = BuildWorld(controller);
    BuildCloud(camera);
    BuildScreen(controller);
    engine::GameObject::Create("GameSceneWarmUp")->AddComponent<GameSceneWarmUp>();
    DebugTools::Build();
}

void MapScene::BuildCloud(engine::Camera* camera) {
    // A decoration, never a veil: the cloud drifts with the view in the world's background layer, beneath the
    // level buttons, the gates and the marker, so that no button is ever hidden behind it.
    engine::GameObject* cloud = engine::GameObject::Create("Cloud", camera->transform());
    // The orthographic size is half the view's height, so subtracting from it measures down from
    // the top edge. With a size of 5, for example, the cloud would sit 5 - 1.65 = 3.35 above the
    // view's centre.
    cloud->transform()->SetLocalPosition(engine::Vec3{CLOUD_X, camera->orthographicSize() - CLOUD_BELOW_TOP, 0.0f});
    cloud->transform()->SetLocalScale({CLOUD_SCALE, CLOUD_SCALE, 1.0f});
    auto* picture = cloud->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite("Map/Decor/Cloud-1");
    picture->SetColor({1.0f, 1.0f, 1.0f, CLOUD_ALPHA});
    picture->SetSortingLayerName("Background");
    picture->SetSortingOrder(CLOUD_ORDER);
    auto* drift = cloud->AddComponent<ParallaxScrolling>();
    drift->VerticalParallax = true;
    drift->Velocity = {CLOUD_DRIFT, 0.0f};
    // Despite the field's name these are x bounds, -4 to 4 about the view's centre, as the
    // velocity has no y part.
    drift->VerticalLimit = {-CLOUD_WRAP_X, CLOUD_WRAP_X};
}

// The map and setup objects stay at the origin, so a section's local position is also its position
// on the map.
engine::GameObject* MapScene::BuildWorld(LevelSelectController* controller) {
    engine::GameObject* map = engine::GameObject::Create("MapCanvas");
    auto* setupObject = engine::GameObject::Create("BranchPairSetup", map->transform());
    auto* setup = setupObject->AddComponent<BranchPairSetup>();
    setup->MapAchievementBoxTemplate = MapAchievementBox::PREFAB_NAME;
    controller->branchPairSetup = setup;
    setup->worlds.reserve(MapLayout::SECTION_COUNT);
    for (int section = 0; section < MapLayout::SECTION_COUNT; ++section) {
        const int minLevel = MapLayout::SectionMinLevel(section);
        const int maxLevel = MapLayout::SectionMaxLevel(section);
        const float centreY = MapLayout::SectionCentreY(section);
        engine::GameObject* go = engine::GameObject::Create("MapWorld" + std::to_string(section), setupObject->transform());
        go->transform()->SetLocalPosition(engine::Vec3{0.0f, centreY, 0.0f});
        go->AddComponent<MyCamVisibility>();
        auto* world = go->AddComponent<MapWorld>();
        world->minLevel = minLevel;
        world->maxLevel = maxLevel;
        // Added in loop order, so an entry's index in worlds is its section number.
        setup->worlds.emplace_back(world);
        engine::GameObject* content = engine::GameObject::Create("Content", go->transform());
        for (int level = minLevel; level <= maxLevel; ++level) {
            engine::GameObject* holder =
                engine::GameObject::Create(std::to_string(level) + ".Holder", content->transform());
            const engine::Vec2 p = MapLayout::LevelPosition(level);
            // LevelPosition gives map coordinates, so the section's centre is taken off the
            // height. With a centre of 30, a level at 32 gets a local y of 2, and the section's
            // own position brings it back to 32. The gate below is placed the same way.
            holder->transform()->SetLocalPosition(engine::Vec3{p.x, p.y - centreY, 0.0f});
            // The holder gets no level button here, only this component; creating every button up
            // front would make the long map costly to build.
            holder->AddComponent<LevelButtonParent>();
        }
        // Every region but the first starts with its gate, at the foot of its lower section.
        const int region = section / 2;
        // Two sections make a region. Sections 0 and 1 are region 0 and have no gate; section 2
        // starts region 1 with Gate0, section 3 has none, and section 4 starts region 2 with
        // Gate1.
        if (section % 2 == 0 && region >= 1) {
            engine::GameObject* gate = engine::GameObject::Create("Gate" + std::to_string(region - 1), content->transform());
            gate->transform()->SetLocalPosition(
                engine::Vec3{MapLayout::PathX(0.0f), MapLayout::RegionBottom(region) - centreY, 0.0f});
            // The index counts gates from 0, so it is one less than the region the gate leads
            // into, the same number as in the object's name.
            gate->AddComponent<GateItem>()->myIndex = region - 1;
            engine::GameObject* arch = engine::GameObject::Create("Arch", gate->transform());
            // The scale is on the child, so the gate object itself stays at 1 and anything else
            // put under it is not shrunk.
            arch->transform()->SetLocalScale({GATE_ARCH_SCALE, GATE_ARCH_SCALE, 1.0f});
            auto* picture = arch->AddComponent<engine::SpriteRenderer>();
            picture->SetSprite("Map/Gate");
            picture->SetSortingOrder(1);
        }
    }

    engine::GameObject* marker = engine::GameObject::Create("SquirrelIcon", map->transform());
    auto* markerLook = marker->AddComponent<MapMarker>();
    engine::GameObject* pin = engine::GameObject::Create("Pin", marker->transform());
    // The pin is raised, not the marker, so the marker can be put right at a level's position and
    // the pin still stands 0.78 above it.
    pin->transform()->SetLocalPosition(engine::Vec3{0.0f, PIN_Y, 0.0f});
    pin->transform()->SetLocalScale({PIN_SCALE, PIN_SCALE, 1.0f});
    auto* pinImage = pin->AddComponent<engine::SpriteRenderer>();
    pinImage->SetSprite("Map/Marker");
    pinImage->SetSortingLayerName("Animals");
    engine::GameObject* face = engine::GameObject::Create("Face", pin->transform());
    // 0.12 / 0.62 is about 0.194, which the pin's scale turns back into 0.12 in the marker's
    // units. The face's scale likewise becomes about 0.581 and ends up as 0.36.
    face->transform()->SetLocalPosition(engine::Vec3{0.0f, FACE_Y / PIN_SCALE, 0.0f});
    face->transform()->SetLocalScale({FACE_SCALE / PIN_SCALE, FACE_SCALE / PIN_SCALE, 1.0f});
    auto* faceImage = face->AddComponent<engine::SpriteRenderer>();
    faceImage->SetSortingLayerName("Animals");
    // Draws the face over the pin, which keeps the default order in the same layer. No sprite is
    // set here; the renderer is handed to MapMarker as face.
    faceImage->SetSortingOrder(1);
    markerLook->pin = pin;
    markerLook->face = faceImage;
    controller->SquirrelIcon = marker;

    // Last, so that it places the pictures after the controller has moved the camera in the frame.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", map->transform());
    backdrop->AddComponent<MapBackdrop>();
    return map;
}
