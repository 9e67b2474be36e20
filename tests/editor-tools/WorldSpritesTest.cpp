// The map's background pictures as world sprites: the naming rule, the stacking 7.68 apart and the repeating list
// of pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorToolsFixture.h"
#include "editor/EditorSpawnSprites.h"
#include "editor/FixAllYPosition.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ParamNames.h"

namespace editor_test {
namespace {

// Checks the two helpers that turn the map's pictures into a column of numbered world sprites. One
// copies each UI image to a sprite object under a target and names it by the digits of the image's
// name; the other reads the number back from such names to set height and picture. The number is
// thus the link between them, and the fixtures build small scenes by hand to feed each helper.
// Both run inside the engine's life cycle, on enabling or on a step, and report through the log
// that the tests count.
engine::SpritePtr Picture(const std::string& name) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.region = {0, 0, 10, 10};
    return engine::SpriteLibrary::FromSprite(sprite);
}

struct NameCase {
    std::string name;
    std::string image;
    std::string sprite;
};

class SpriteNamingTest : public ::testing::TestWithParam<NameCase> {};

// Digits are gathered from the whole name and joined, then padded to two places: Image7 gives 07,
// while a1b2c3 gives 123. A name with no digit leaves the bare prefix, with no 00 after it.
TEST_P(SpriteNamingTest, TheSpriteIsNamedByTheImagesDigits) {
    EXPECT_EQ(EditorSpawnSprites::SpriteName(GetParam().image), GetParam().sprite);
}

INSTANTIATE_TEST_SUITE_P(Names, SpriteNamingTest,
                         ::testing::Values(NameCase{"one digit", "Image7", "WorldSprite07"},
                                           NameCase{"two digits", "bg_12", "WorldSprite12"},
                                           NameCase{"scattered digits", "a1b2c3", "WorldSprite123"},
                                           NameCase{"leading zero kept", "map05", "WorldSprite05"},
                                           NameCase{"no digit", "sky", "WorldSprite"}),
                         testsupport::CaseName());

class FixAllYPositionTest : public EditorTest {
protected:
    FixAllYPositionTest() {
        holder = engine::GameObject::Create("Map");
        fix = holder->AddComponent<FixAllYPosition>();
    }
    // Starts the child at x 1 and y -5, a place the numbering never gives, so a child that was
    // moved can be told from one left alone.
    engine::GameObject* Child(const std::string& name, bool renderer = true) {
        engine::GameObject* child = engine::GameObject::Create(name, holder->transform());
        child->transform()->SetLocalPosition(engine::Vec3{1.0f, -5.0f, 0.0f});
        if (renderer) child->AddComponent<engine::SpriteRenderer>();
        return child;
    }
    // Gives an empty string when no picture is set. The child must have a renderer, since the
    // pointer is used directly.
    static std::string SpriteOf(const engine::GameObject* child) {
        const auto* r = child->GetComponent<engine::SpriteRenderer>();
        return r->sprite() ? r->sprite()->name() : "";
    }

    engine::GameObject* holder = nullptr;
    FixAllYPosition* fix = nullptr;
};

TEST_F(FixAllYPositionTest, NumberedSpritesStandOnePictureAboveTheOther) {
    struct Case {
        const char* name;
        bool moves;
        float y;
    };
    // The height is (number - 1) * 7.68, so 3 gives 15.36 and 07 gives 46.08. A name counts only
    // if the prefix is followed by digits up to its end: a letter after the digits, another prefix
    // or no number leaves the child as it was.
    const std::vector<Case> cases = {
        {"WorldSprite1", true, 0.0f},        {"WorldSprite3", true, 15.36f}, {"WorldSprite07", true, 46.08f},
        {"WorldSpriteB", false, -5.0f},      {"WorldSprite3b", false, -5.0f}, {"Cloud2", false, -5.0f},
        {"WorldSprite", false, -5.0f},
    };
    std::vector<engine::GameObject*> children;
    for (const Case& c : cases) children.push_back(Child(c.name));
    fix->SetY();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const engine::Vec3 p = children[i]->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.y, cases[i].y);
        // Moving a child also brings x to 0; an untouched one keeps its 1.
        EXPECT_FLOAT_EQ(p.x, cases[i].moves ? 0.0f : 1.0f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Setting ypos for child: WorldSprite3 at 15.36"), 1);
    // The shorter text matches the line of every moved child, so 3 proves that the four others
    // were not reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Setting ypos for child: "), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "---- FixAllYPosition All position set-----"), 1);
}

// The picture index is (number - 1) modulo the list size: with three pictures, 4 gives 3 % 3 = 0,
// which is A again. Number 0 has no place in the turn and stays without a picture.
TEST_F(FixAllYPositionTest, PicturesRepeatInTurnAndChildrenWithoutANumberOrRendererAreSkipped) {
    fix->toSet = {Picture("A"), Picture("B"), Picture("C")};
    engine::GameObject* one = Child("WorldSprite1");
    engine::GameObject* three = Child("WorldSprite3");
    engine::GameObject* four = Child("WorldSprite4");
    engine::GameObject* zero = Child("WorldSprite0");
    Child("WorldSprite2", false);
    fix->SetSprites();
    EXPECT_EQ(SpriteOf(one), "A");
    EXPECT_EQ(SpriteOf(three), "C");
    EXPECT_EQ(SpriteOf(four), "A");
    EXPECT_EQ(SpriteOf(zero), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Setting sprite for child: WorldSprite4 at 0"), 1);
    // Lines for 1, 3 and 4; the child without a renderer and number 0 add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Setting sprite for child: "), 3);
}

TEST_F(FixAllYPositionTest, TheSwitchesRunOnceAndAnEmptyListSetsNothing) {
    engine::GameObject* two = Child("WorldSprite2");
    fix->toSetYpos = true;
    fix->toSetSprites = true;
    // The switches are read during a step, and each is cleared once handled, even when the sprite
    // list is empty.
    host.Step();
    EXPECT_FLOAT_EQ(two->transform()->localPosition().y, 7.68f);
    EXPECT_FALSE(fix->toSetYpos);
    EXPECT_FALSE(fix->toSetSprites);
    EXPECT_EQ(SpriteOf(two), "");
    // The one error comes from the empty picture list; the heights were still set.
    EXPECT_EQ(log.Errors().size(), 1u);
}

class EditorSpawnSpritesTest : public EditorTest {
protected:
    EditorSpawnSpritesTest() {
        pictures = engine::GameObject::Create("MapPictures");
        target = engine::GameObject::Create("WorldSprites");
    }
    /// A picture holder as the map's UI lays it out: holder, frame, image at `position`.
    engine::Image* Holder(const std::string& imageName, engine::Vec3 position) {
        auto* holder = engine::GameObject::Create<engine::RectTransform>("Holder", pictures->transform());
        auto* frame = engine::GameObject::Create<engine::RectTransform>("Frame", holder->transform());
        auto* imageObject = engine::GameObject::Create<engine::RectTransform>(imageName, frame->transform());
        // Set in world terms after parenting, because the helper is expected to keep the world
        // position.
        imageObject->transform()->SetPosition(position);
        auto* image = imageObject->AddComponent<engine::Image>();
        image->SetSprite(Picture(imageName));
        return image;
    }
    /// The helper as a scene holds it: its fields set before it is enabled, which is when it runs.
    EditorSpawnSprites* Spawn(bool clean) {
        // Holds back the enabling until the function returns. Without it the helper would run
        // inside AddComponent, before parent and CLEAN are set.
        engine::BuildScope scope;
        auto* spawn = pictures->AddComponent<EditorSpawnSprites>();
        spawn->parent = target->transform();
        spawn->CLEAN = clean;
        return spawn;
    }

    engine::GameObject* pictures = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(EditorSpawnSpritesTest, EachImageBecomesAWorldSpriteWhereItStood) {
    // This child must be gone afterwards: the count of 2 below covers just the new sprites, so the
    // target is emptied first.
    engine::GameObject::Create("Old", target->transform());
    engine::Image* seven = Holder("Region7", {1.0f, 2.0f, 0.0f});
    engine::Image* twelve = Holder("Region12", {-1.0f, 9.68f, 0.0f});
    EditorSpawnSprites* spawn = Spawn(false);

    ASSERT_EQ(target->transform()->childCount(), 2);
    const engine::GameObject* first = target->transform()->GetChild(0)->gameObject();
    const engine::GameObject* second = target->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(first->name(), "WorldSprite07");
    EXPECT_EQ(second->name(), "WorldSprite12");
    EXPECT_FLOAT_EQ(second->transform()->position().y, 9.68f);
    EXPECT_FLOAT_EQ(first->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1.23f);
    EXPECT_FLOAT_EQ(first->transform()->localScale().z, 1.23f);
    const auto* renderer = first->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sprite()->name(), "Region7");
    EXPECT_EQ(renderer->sortingOrder(), -2);
    // Without CLEAN the images stay in the scene but are switched off, so the map is not drawn
    // twice.
    EXPECT_FALSE(seven->enabled());
    EXPECT_FALSE(twelve->enabled());
    EXPECT_FALSE(spawn->enabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "--- MAP SPRITING -----"), 1);
}

TEST_F(EditorSpawnSpritesTest, CleanTakesTheImagesAndTheHelperAway) {
    Holder("Region1", {});
    // Held by a Ref, which turns false when the component is destroyed; a plain pointer would be
    // left dangling.
    engine::Ref<EditorSpawnSprites> spawn = Spawn(true);
    host.Step();
    EXPECT_FALSE(spawn);
    EXPECT_EQ(pictures->GetComponentsInChildren<engine::Image>(true).size(), 0u);
    EXPECT_EQ(target->transform()->childCount(), 1);
}

TEST_F(EditorSpawnSpritesTest, AParentHoldingThePicturesIsRefused) {
    Holder("Region1", {});
    // Puts the pictures inside the target. Emptying the target would then destroy the very images
    // to be copied, so the helper must log one error and leave them alone.
    pictures->transform()->SetParent(target->transform());
    Spawn(false);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(pictures->GetComponentsInChildren<engine::Image>(true).size(), 1u);
}

}  // namespace
}  // namespace editor_test
