// Image widgets and the resource cache: blinking frames on real time, aspect keepers (and pictures without height),
// the shared button colour, the cache's keep-or-not rule, flip-books and panels made once.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/Image/ImageBlinker.h"
#include "ZorvLib/Lib/UI/Image/ResourceImage.h"
#include "ZorvLib/Lib/UI/Image/ResourceImageBlinker.h"
#include "ZorvLib/Lib/UI/Image/SetAspectRatio.h"
#include "ZorvLib/Lib/UI/Image/SetBorder.h"
#include "ZorvLib/Lib/UI/Image/SetImageColor.h"
#include "ZorvLib/Lib/UI/Image/SetTargetAspectRatio.h"
#include "ZorvLib/Lib/UI/Image/ZorvImage.h"
#include "ZorvLib/Lib/UI/Resources/AnimatedResourceImages.h"
#include "ZorvLib/Lib/UI/Resources/ResourceLoader.h"
#include "ZorvLib/Lib/UI/Resources/SpawnResourceUI.h"
#include "ZorvLib/Lib/UI/Screen/ScaleSpriteToCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace screens_test {
namespace {

// Puts image widgets on objects under one shared canvas, lets frames pass and checks the sprite,
// colour, ratio or scale that is left on them. Most tests create the object inactive, add and
// configure its components and activate it last, so that code run on activation finds every field
// set. Frames then pass through host.Step() or StepFor(); where a check follows activation
// directly, the widget has to act without waiting for a frame. The cache test uses the
// ResourceLoader singleton directly and tells a cached answer from a fresh load by its load
// counters.
class ImageWidgetsTest : public ScreensTest {
protected:
    ImageWidgetsTest() {
        // Both singletons are requested before a test makes its objects, so no widget under test
        // is the one that first asks for them.
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Pass active = false when a component needs its fields filled in before it is enabled, then
    // call SetActive(true) once the setup is complete.
    engine::GameObject* UiObject(const std::string& name, bool active = true) {
        return engine::GameObject::Create<engine::RectTransform>(name, canvas->transform(), active);
    }
    static engine::SpritePtr Sprite(const char* name) { return engine::SpriteLibrary::Load(name); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(ImageWidgetsTest, ABlinkerShowsFrameOneAtOnceThenEveryHalfSecondOfRealTime) {
    engine::GameObject* go = UiObject("Blinker", false);
    auto* image = go->AddComponent<engine::Image>();
    auto* blinker = go->AddComponent<ImageBlinker>();
    blinker->images = {Sprite("Icons/Star"), Sprite("Icons/Gem"), Sprite("Icons/Life")};
    image->SetSprite(blinker->images[0]);
    // With the time scale at zero game time stands still, so the picture can only change if the
    // blinker counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    go->SetActive(true);
    host.Step();
    // The image was given frame 0 by hand, so seeing frame 1 after a single step shows that the
    // first change does not wait for half a second.
    EXPECT_EQ(image->sprite(), blinker->images[1]);
    // The update manager ticks once more than the period has passed: every 31 frames of 1/60 s.
    const int expected[] = {2, 0, 1, 2};
    // Each pass lasts 0.52 s, a little over 31 frames, and so crosses one change. Starting from
    // index 1 the blinker goes to 2, wraps to 0, then shows 1 and 2 again.
    for (int frame : expected) {
        StepFor(0.52);
        EXPECT_EQ(image->sprite(), blinker->images[frame]) << frame;
    }
    engine::Time::SetTimeScale(1.0f);
    go->SetActive(false);
    // Game time runs again here, so the picture holding still for a whole second, about two
    // periods, comes from the object being inactive and not from a stopped clock.
    const engine::SpritePtr held = image->sprite();
    StepFor(1.0);
    EXPECT_EQ(image->sprite(), held);
}

TEST_F(ImageWidgetsTest, AFolderBlinkerLoadsItsFramesInNameOrder) {
    const std::vector<std::string> names = ResourceImageBlinker::SpriteNamesIn("Help");
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names.front(), "Help/BlackStone");
    // Frames are played in list order, so sorted names keep the animation the same whatever order
    // the folder is listed in.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // A path that leads out of the resource folder gives an empty list, the same answer as a
    // folder that does not exist.
    EXPECT_TRUE(ResourceImageBlinker::SpriteNamesIn("../Sprites").empty());
    EXPECT_TRUE(ResourceImageBlinker::SpriteNamesIn("NoSuchFolder").empty());

    engine::GameObject* go = UiObject("Blinker", false);
    go->AddComponent<engine::Image>();
    auto* blinker = go->AddComponent<ResourceImageBlinker>();
    // The folder is named while the object is still inactive; the image list is filled from it
    // after activation.
    blinker->folderPath = "Help";
    go->SetActive(true);
    host.Step(2);
    EXPECT_EQ(blinker->images.size(), 8u);
}

TEST_F(ImageWidgetsTest, TheTargetRatioAddsTheBorderOnBothSides) {
    engine::GameObject* target = UiObject("Picture");
    engine::RectTransform::Of(target)->SetSizeDelta({200.0f, 100.0f});
    auto* targetImage = target->AddComponent<engine::Image>();
    engine::GameObject* frame = UiObject("Frame", false);
    auto* fitter = frame->AddComponent<engine::AspectRatioFitter>();
    auto* border = frame->AddComponent<SetBorder>();
    border->border = 10.0f;
    auto* keeper = frame->AddComponent<SetTargetAspectRatio>();
    keeper->borderValueObj = border;
    keeper->targetImage = targetImage;
    frame->SetActive(true);
    host.Step();
    // The border counts twice per axis: 200 + 2 * 10 = 220 wide and 100 + 2 * 10 = 120 high, about
    // 1.83 instead of the bare picture's 2.0. The keeper stores the same value in existingRatio.
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 220.0f / 120.0f);
    EXPECT_FLOAT_EQ(keeper->existingRatio, 220.0f / 120.0f);
}

TEST_F(ImageWidgetsTest, ABorderInsetsEverySideOrOnlyTheTop) {
    for (bool headerOnly : {false, true}) {
        engine::GameObject* go = UiObject("Inset", false);
        auto* rect = engine::RectTransform::Of(go);
        // With the anchors at opposite corners of the parent, the offsets are distances from the
        // parent's edges. An inset is therefore positive on offsetMin and negative on offsetMax.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        auto* border = go->AddComponent<SetBorder>();
        border->setHeaderOnly = headerOnly;
        go->SetActive(true);
        // The border is changed after activation, so the new value has to reach the rectangle
        // through SetNewBorder() and not only through the setup on enabling.
        border->SetNewBorder(30.0f);
        host.Step();
        // The top inset applies in both modes; the left and right insets below appear only when
        // the header-only flag is off.
        EXPECT_EQ(rect->offsetMax().y, -30.0f);
        EXPECT_EQ(rect->offsetMin().x, headerOnly ? 0.0f : 30.0f);
        EXPECT_EQ(rect->offsetMax().x, headerOnly ? 0.0f : -30.0f);
    }
}

TEST_F(ImageWidgetsTest, ThePictureRatioIsTakenOnlyFromAPictureWithHeight) {
    struct Case {
        const char* what;
        engine::SpritePtr sprite;
        float ratio;  // 0: left unchanged
    };
    // A default-made sprite is a picture that exists but has no height, so a check for null alone
    // would still divide by zero. It has to end like the case with no picture.
    const Case cases[] = {
        {"a picture", Sprite("UI/Buttons/Green"), 256.0f / 104.0f},
        {"no picture", nullptr, 0.0f},
        {"a picture without height", engine::SpriteLibrary::FromSprite(engine::Sprite{}), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = UiObject("Picture", false);
        go->AddComponent<engine::Image>()->SetSprite(c.sprite);
        auto* fitter = go->AddComponent<engine::AspectRatioFitter>();
        // The preset 1.5 differs from the real ratio 256 / 104, about 2.46, so a fitter that was
        // left alone can be told from one that was written to.
        fitter->SetAspectRatio(1.5f);
        auto* keeper = go->AddComponent<SetAspectRatio>();
        go->SetActive(true);
        host.Step();
        EXPECT_FLOAT_EQ(fitter->aspectRatio(), c.ratio > 0.0f ? c.ratio : 1.5f);
        // When no ratio can be taken, existingRatio stays 0 while the fitter keeps its 1.5.
        EXPECT_FLOAT_EQ(keeper->existingRatio, c.ratio);
    }
}

TEST_F(ImageWidgetsTest, ABackgroundIsScaledToTheCameraUnlessItHasNoHeight) {
    engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.0f);
    // Orthographic size is half the visible height, so size 5 shows 10 units and a sprite 4 units
    // high needs 10 / 4 = 2.5.
    EXPECT_FLOAT_EQ(ScaleSpriteToCamera::ScaleFor(5.0f, 4.0f), 2.5f);
    // Height zero gives the result 0 instead of a division by zero. As the two objects below show,
    // the component then leaves the transform's scale as it was.
    EXPECT_FLOAT_EQ(ScaleSpriteToCamera::ScaleFor(5.0f, 0.0f), 0.0f);

    engine::GameObject* flat = engine::GameObject::Create("Flat", nullptr, false);
    flat->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    flat->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::SpriteLibrary::FromSprite(engine::Sprite{}));
    flat->AddComponent<ScaleSpriteToCamera>();
    // This renderer has no sprite at all, while the flat one has a sprite without height. Both
    // must keep scale 1.
    engine::GameObject* missing = engine::GameObject::Create("Missing", nullptr, false);
    missing->AddComponent<engine::SpriteRenderer>();
    missing->AddComponent<ScaleSpriteToCamera>();
    flat->SetActive(true);
    missing->SetActive(true);
    host.Step();
    EXPECT_FLOAT_EQ(flat->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(missing->transform()->localScale().x, 1.0f);
    // One warning for each of the two objects, so neither case is skipped silently.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ScaleSpriteToCamera"), 2);
}

TEST_F(ImageWidgetsTest, ButtonBackgroundsShareOneColourForTheRun) {
    // The flag is static and can still be set from code that ran earlier in the process. Clearing
    // it gives this test a known start whatever the test order.
    SetImageColor::initialized = false;
    std::vector<engine::Image*> images;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* go = UiObject("Button" + std::to_string(i), false);
        images.push_back(go->AddComponent<engine::Image>());
        go->AddComponent<SetImageColor>()->imageColor = SetImageColor::ImageColor::ButtonBackground;
        go->SetActive(true);
    }
    engine::GameObject* plane = UiObject("Plane", false);
    auto* planeImage = plane->AddComponent<engine::Image>();
    // No colour kind is chosen here, so this object checks what the default setting of
    // SetImageColor paints.
    plane->AddComponent<SetImageColor>();
    engine::GameObject* help = UiObject("Help", false);
    auto* helpImage = help->AddComponent<engine::Image>();
    help->AddComponent<SetImageColor>()->imageColor = SetImageColor::ImageColor::HelpText;
    plane->SetActive(true);
    help->SetActive(true);
    host.Step();
    // The buttons are compared with the shared static colour and not with fixed numbers, because
    // what matters is that all four agree.
    for (engine::Image* image : images) EXPECT_EQ(image->color(), SetImageColor::buttonBackgroundColor);
    EXPECT_EQ(planeImage->color(), engine::Color::FromBytes(249, 234, 224));
    EXPECT_EQ(helpImage->color(), engine::Color::white());
}

TEST_F(ImageWidgetsTest, AnImageWidgetWithNothingToShowOnSwitchesItselfOff) {
    // This object has neither an image nor a sprite renderer, and the widget's path is left unset,
    // so both of its requirements fail together.
    engine::GameObject* go = engine::GameObject::Create("Bare", nullptr, false);
    auto* image = go->AddComponent<ResourceImage>();
    go->SetActive(true);
    EXPECT_FALSE(image->enabled());
    // Both errors are expected from one activation: finding no image does not cut the path check
    // short.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bare ResourceImage must have image or sprite"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bare ResourceImage must have valid path"), 1);
    EXPECT_EQ(image->Get(), nullptr);
}

TEST_F(ImageWidgetsTest, AResourceImageShowsItsPictureWhileEnabled) {
    engine::GameObject* go = UiObject("Poster", false);
    auto* image = go->AddComponent<engine::Image>();
    auto* poster = go->AddComponent<ResourceImage>();
    poster->path = "Home/Logo";
    // With memory set, the sprite loaded for the poster is also kept in the cache under its path,
    // which the count of 1 below confirms.
    poster->memory = true;
    go->SetActive(true);
    EXPECT_EQ(image->sprite(), Sprite("Home/Logo"));
    EXPECT_EQ(ResourceLoader::Instance()->loadedSprites.count("Home/Logo"), 1u);
    go->SetActive(false);
    // Deactivating takes the picture off the image again, so a hidden poster does not hold the
    // sprite through its Image. The cache entry is a separate reference.
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ImageWidgetsTest, TheCacheKeepsOnlyWhatItIsAskedToKeep) {
    ResourceLoader* cache = ResourceLoader::Instance();
    cache->GetSprite("Icons/Star", false);
    cache->GetSprite("Icons/Star", false);
    // Without memory nothing is stored, so the second request for the same name loads again and
    // the map stays empty.
    EXPECT_EQ(cache->spriteLoads(), 2);
    EXPECT_TRUE(cache->loadedSprites.empty());

    const engine::SpritePtr kept = cache->GetSprite("Icons/Gem", true);
    // The flag decides only whether a newly loaded sprite is stored, not whether the cache is
    // searched. A request with false still gets the kept sprite, and the counter goes from 2 to 3
    // for the first Gem request alone.
    EXPECT_EQ(cache->GetSprite("Icons/Gem", false), kept);
    EXPECT_EQ(cache->spriteLoads(), 3);

    // A missing picture is none, and with memory the miss is kept too.
    EXPECT_EQ(cache->GetSprite("Icons/NoSuchIcon", true), nullptr);
    EXPECT_EQ(cache->GetSprite("Icons/NoSuchIcon", true), nullptr);
    // Two requests for the missing icon add one load, 3 to 4. A stored null counts as an answer,
    // so the cache must test whether the key is present and not whether the pointer is set.
    EXPECT_EQ(cache->spriteLoads(), 4);

    const engine::AudioClipPtr clip = cache->GetAudio("Sounds/tap", true);
    EXPECT_NE(clip, nullptr);
    EXPECT_EQ(cache->GetAudio("Sounds/tap", false), clip);
    // Sounds follow the same keep-or-not rule but have their own counter, so the sprite loads
    // above do not show up here.
    EXPECT_EQ(cache->audioLoads(), 1);

    engine::Resources::RegisterPrefab("Panel", [](engine::Transform* parent) {
        return engine::GameObject::Create("Panel", parent);
    });
    ResourceLoader::PrefabPtr prefab = cache->GetObj("Panel", true);
    ASSERT_NE(prefab, nullptr);
    // Prefabs obey the rule too: what is kept is the prefab, and each Instantiate() call then
    // makes an object from it.
    EXPECT_EQ(cache->GetObj("Panel", false), prefab);
    EXPECT_NE(prefab->Instantiate(nullptr), nullptr);
    EXPECT_EQ(cache->GetObj("NoSuchPanel", false), nullptr);
}

TEST_F(ImageWidgetsTest, AFlipBookTurnsTwoPicturesASecondAlsoWhilePaused) {
    engine::GameObject* go = UiObject("Flip", false);
    auto* image = go->AddComponent<engine::Image>();
    auto* flip = go->AddComponent<AnimatedResourceImages>();
    // The path ends in a slash because the file names are appended to it: "Icons/" and "Star" give
    // "Icons/Star".
    flip->resourcePath = "Icons/";
    flip->fileNames = {"Star", "Gem", "Life"};
    engine::Time::SetTimeScale(0.0f);
    go->SetActive(true);
    // The first picture is there directly after activation, before any frame has run. It is read
    // from overrideSprite, not from sprite.
    EXPECT_EQ(image->overrideSprite(), Sprite("Icons/Star"));
    const int expected[] = {1, 2, 0, 1};
    // Each half second turns one page although the time scale is zero: from 0 to 1, 2, back to 0
    // and on to 1.
    for (int index : expected) {
        StepFor(0.5);
        EXPECT_EQ(flip->shownIndex(), index);
    }
    EXPECT_EQ(image->overrideSprite(), Sprite("Icons/Gem"));
    engine::Time::SetTimeScale(1.0f);
    go->SetActive(false);
    go->SetActive(true);
    // Enabling starts the book again from its first picture; it does not go on from index 1, where
    // it was switched off.
    EXPECT_EQ(flip->shownIndex(), 0);

    engine::GameObject* idle = UiObject("Idle", false);
    idle->AddComponent<engine::Image>();
    auto* none = idle->AddComponent<AnimatedResourceImages>();
    none->resourcePath = "Icons/";
    idle->SetActive(true);
    // With no file names there is nothing to turn, so no repeating step may be left running.
    EXPECT_EQ(none->RunningStepsCount(), 0);
}

TEST_F(ImageWidgetsTest, APanelButtonMakesItsPanelOnceAndShowsItEachTime) {
    // Counts runs of the prefab's factory, which tells a panel that was shown again from one that
    // was built again.
    int builds = 0;
    engine::Resources::RegisterPrefab("ShopPanel", [&builds](engine::Transform* parent) {
        ++builds;
        return engine::GameObject::Create<engine::RectTransform>("ShopPanel", parent);
    });
    engine::GameObject* go = UiObject("Shop");
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<SpawnResourceUI>();
    button->resourcePath = "ShopPanel";
    button->parent = canvas->transform();
    button->time = 0.0f;
    for (int press = 0; press < 3; ++press) {
        button->OnClick();
        ASSERT_TRUE(button->spawnedObj);
        EXPECT_TRUE(button->spawnedObj->activeSelf());
        // The panel is hidden after each press, so the next press has to activate it again;
        // otherwise the check above would pass on a panel that had simply stayed open.
        button->spawnedObj->SetActive(false);
    }
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(button->spawnedObj->transform()->parent(), canvas->transform());
}

}  // namespace
}  // namespace screens_test
