// Growing the world map: cloned sections carry on the level numbers and stack one section height apart; the
// sprite registry's looks repeat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorToolsFixture.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Scripts/Map/GateItem.h"
#include "Scripts/SpriteLoader.h"
#include "editor/LevelPortHelper.h"
#include "editor/MapObjectCloner.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace editor_test {
namespace {

// A component the cloner does not know.
class Probe : public engine::Component {};

// Builds a small map under one parent and runs the tool over it. A test adds sections with
// Section, arms the helper with Cloning and calls OnSelected, which does the work; the new
// sections are then read back as the parent's last children. The parent and the tool are separate
// objects, joined only through the helper's worldsParent.
class MapSectionCloneTest : public EditorTest {
protected:
    MapSectionCloneTest() {
        worlds = engine::GameObject::Create("Worlds");
        tool = engine::GameObject::Create("Port")->AddComponent<LevelPortHelper>();
    }

    /// A section of `spots` level spots from `first`, at height `y`, with a gate when asked; as the builder makes
    /// them: the section holds its content, the content its spots (and gate).
    engine::GameObject* Section(int first, int spots, float y, bool gate) {
        engine::GameObject* section =
            engine::GameObject::Create("World" + std::to_string(worlds->transform()->childCount() + 1),
                                       worlds->transform());
        section->transform()->SetLocalPosition(engine::Vec3{0.0f, y, 0.0f});
        engine::GameObject* content = engine::GameObject::Create("Content", section->transform());
        for (int i = 0; i < spots; ++i) {
            engine::GameObject* spot = engine::GameObject::Create(std::to_string(first + i) + ".Holder",
                                                                  content->transform());
            // Every spot has a place of its own, so a copy that lost or mixed up positions would
            // show.
            spot->transform()->SetLocalPosition(engine::Vec3{0.5f * static_cast<float>(i), 0.3f * i, 0.0f});
            spot->AddComponent<LevelButtonParent>()->ID = first + i;
        }
        if (gate) engine::GameObject::Create("Gate", content->transform())->AddComponent<GateItem>()->myIndex = 0;
        auto* world = section->AddComponent<MapWorld>();
        world->minLevel = first;
        // The range includes both ends: 20 spots from level 21 run to level 40.
        world->maxLevel = first + spots - 1;
        return section;
    }

    LevelPortHelper::WorldsMapHelper& Cloning(int from, int count) {
        // Makes a new helper each time, so settings or a spent switch from an earlier call do not
        // carry over. Tests that change other fields do so after this call and before OnSelected.
        tool->worldMapHelper.emplace();
        tool->worldMapHelper->worldsParent = worlds->transform();
        tool->worldMapHelper->cloneFrom = from;
        tool->worldMapHelper->cloneCount = count;
        tool->worldMapHelper->startCloning = true;
        return *tool->worldMapHelper;
    }

    // The index counts from 0 while section names count from 1, so World(2) is the section called
    // "World3". A child without a MapWorld is expected to give null.
    MapWorld* World(int child) const {
        return worlds->transform()->GetChild(child)->gameObject()->GetComponent<MapWorld>();
    }
    static std::vector<int> SpotIds(const MapWorld& world) {
        std::vector<int> ids;
        for (const auto* spot : world.gameObject()->GetComponentsInChildren<LevelButtonParent>(true)) {
            ids.push_back(spot->ID);
        }
        return ids;
    }
    // Both ends are included, to match a section's minLevel and maxLevel.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) out.push_back(i);
        return out;
    }

    engine::GameObject* worlds = nullptr;
    LevelPortHelper* tool = nullptr;
};

TEST_F(MapSectionCloneTest, ASectionClonedAfterLevelFortyHoldsFortyOneToSixtyOneSectionHigher) {
    Section(1, 20, 0.0f, false);
    Section(21, 20, 7.68f, true);
    // Child 1 is the source, the section with levels 21 to 40 and a gate; it is also the last one,
    // which the copy has to follow.
    Cloning(1, 1);
    tool->OnSelected();

    ASSERT_EQ(worlds->transform()->childCount(), 3);
    MapWorld* copy = World(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->name(), "World3");
    // The numbers go on from the last section's maxLevel: 40 + 1 is 41, and 20 spots end at 60.
    EXPECT_EQ(copy->minLevel, 41);
    EXPECT_EQ(copy->maxLevel, 60);
    EXPECT_EQ(SpotIds(*copy), Range(41, 60));
    // The last section stands at 7.68 and one step of 7.68 is added, so the copy stands at 15.36.
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().y, 7.68f + 7.68f);
    const auto spots = copy->gameObject()->GetComponentsInChildren<LevelButtonParent>(true);
    // The copies are named after their new number and component, not after the source's
    // "21.Holder".
    EXPECT_EQ(spots.front()->gameObject()->name(), "41.LevelButtonParent");
    EXPECT_EQ(spots.back()->gameObject()->name(), "60.LevelButtonParent");
    // The spots keep their places on the section's path.
    EXPECT_FLOAT_EQ(spots[3]->transform()->localPosition().x, 1.5f);
    ASSERT_TRUE(copy->content);
    EXPECT_EQ(copy->content->name(), "BGContent3[Off]");
    // Gate i stands below sections 2i + 1 and 2i + 2.
    const auto* gate = copy->gameObject()->GetComponentInChildren<GateItem>(true);
    ASSERT_NE(gate, nullptr);
    // The copy is section 3, which is 2 * 1 + 1, so its gate has index 1 although the source's
    // gate had 0.
    EXPECT_EQ(gate->myIndex, 1);
    EXPECT_EQ(gate->gameObject()->name(), "1.GateItem");
    // The source is untouched, and the switch is spent.
    EXPECT_EQ(SpotIds(*World(1)), Range(21, 40));
    EXPECT_FALSE(tool->worldMapHelper->startCloning);
    // Selecting the tool again must add nothing, or each selection in the editor would grow the
    // map.
    tool->OnSelected();
    EXPECT_EQ(worlds->transform()->childCount(), 3);
}

TEST_F(MapSectionCloneTest, ARunOfClonesCarriesTheNumbersOnAndOnlyGatelessSectionsTakeTheGap) {
    Section(1, 10, 0.0f, true);
    Section(11, 10, 9.6f, false);
    // Two clones starting at child 0: the first copies the section with a gate, the second the one
    // without.
    auto& h = Cloning(0, 2);
    h.mapPlacementDelta = {0.0f, 9.6f, 0.0f};
    h.worldGatesGap = {0.0f, 1.0f, 0.0f};
    tool->OnSelected();

    ASSERT_EQ(worlds->transform()->childCount(), 4);
    EXPECT_EQ(SpotIds(*World(2)), Range(21, 30));
    EXPECT_EQ(SpotIds(*World(3)), Range(31, 40));
    EXPECT_FLOAT_EQ(World(2)->transform()->localPosition().y, 19.2f);
    // The first clone takes only the step, 9.6 + 9.6 = 19.2. The second, having no gate, takes the
    // step and the gap: 19.2 + 9.6 + 1.0 = 29.8.
    EXPECT_FLOAT_EQ(World(3)->transform()->localPosition().y, 19.2f + 9.6f + 1.0f);
}

TEST_F(MapSectionCloneTest, TheSectionHeightCanComeFromTheBackgroundPicture) {
    Section(1, 5, 0.0f, false);
    // The height in world units is the region's height over the pixels per unit: 960 / 100 = 9.6.
    // The picture hangs below the tool's own object, where the detection finds it.
    engine::Sprite picture;
    picture.region = {0, 0, 540, 960};
    picture.pixelsPerUnit = 100.0f;
    engine::GameObject* background = engine::GameObject::Create("Background", tool->transform());
    background->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::SpriteLibrary::FromSprite(picture));
    Cloning(0, 1).autoDetectDelta = true;
    tool->OnSelected();

    // The detection runs once: it stores its result in mapPlacementDelta, clears its switch, and
    // the cloning in the same call already uses the new height.
    EXPECT_FALSE(tool->worldMapHelper->autoDetectDelta);
    EXPECT_FLOAT_EQ(tool->worldMapHelper->mapPlacementDelta.y, 9.6f);
    EXPECT_FLOAT_EQ(World(1)->transform()->localPosition().y, 9.6f);
}

TEST_F(MapSectionCloneTest, ClonesJoinTheMapsSectionList) {
    // The list sits on the same object that is the sections' parent. The other tests have none
    // there and clone all the same, so it is optional.
    auto* registry = worlds->AddComponent<BranchPairSetup>();
    registry->worlds.emplace_back(Section(1, 10, 0.0f, false)->GetComponent<MapWorld>());
    Cloning(0, 1);
    tool->OnSelected();
    ASSERT_EQ(registry->worlds.size(), 2u);
    // The entry must be the clone itself, not a second reference to its source.
    EXPECT_EQ(registry->worlds[1].get(), World(1));
}

TEST_F(MapSectionCloneTest, WhatTheRunningMapAddedAndUnknownPartsAreLeftOut) {
    engine::GameObject* section = Section(1, 3, 0.0f, true);
    auto* gate = section->GetComponentInChildren<GateItem>(true);
    // Stands for a part added below the gate while the map runs; the gate also points at it
    // through its wall field.
    engine::GameObject* wall = engine::GameObject::Create("Wall", gate->transform());
    gate->wall = wall;
    section->AddComponent<Probe>();
    Cloning(0, 1);
    tool->OnSelected();

    const auto* copyGate = World(1)->gameObject()->GetComponentInChildren<GateItem>(true);
    ASSERT_NE(copyGate, nullptr);
    // The gate is copied but nothing below it, so a running map can add its own wall without
    // ending up with two.
    EXPECT_EQ(copyGate->transform()->childCount(), 0);
    EXPECT_EQ(World(1)->gameObject()->GetComponent<Probe>(), nullptr);
    // A component the cloner leaves out is named in a warning once, so the loss does not pass
    // unnoticed.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Probe"), 1);
}

TEST_F(MapSectionCloneTest, NothingIsClonedWithoutASectionToFollowOrToCopy) {
    struct Case {
        const char* name;
        bool lastIsSection;
        int from;
    };
    // In the first case the last child gives no level number to go on from; in the second, source
    // 5 lies beyond the only child, 0.
    for (const Case c : {Case{"last child no section", false, 0}, Case{"source out of range", true, 5}}) {
        SCOPED_TRACE(c.name);
        // The parent is built again for each case, and the member must be set again too, because
        // Section and Cloning read it.
        engine::Object::DestroyImmediate(worlds);
        worlds = engine::GameObject::Create("Worlds");
        Section(1, 4, 0.0f, false);
        if (!c.lastIsSection) engine::GameObject::Create("Decoration", worlds->transform());
        const int before = worlds->transform()->childCount();
        log.Clear();
        Cloning(c.from, 1);
        tool->OnSelected();
        EXPECT_EQ(worlds->transform()->childCount(), before);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(MapSectionCloneTest, ARunOfLooksIsRepeatedAfterTheLast) {
    auto* loader = engine::GameObject::Create("SpriteLoader")->AddComponent<SpriteLoader>();
    // Starts from an empty list, so the expected names depend on the three looks below alone.
    loader->views.clear();
    for (const char* name : {"a", "b", "c"}) loader->views.push_back(GameView{.topBgName = name, .bgClipName = ""});
    auto names = [&] {
        std::string out;
        for (const GameView& v : loader->views) out += v.topBgName;
        return out;
    };
    // Starting at index 1, two looks are repeated: b and c go after the last, turning "abc" into
    // "abcbc".
    tool->worldViewHelper = LevelPortHelper::WorldViewHelper{loader, 1, 2, true};
    tool->OnSelected();
    EXPECT_EQ(names(), "abcbc");
    EXPECT_FALSE(tool->worldViewHelper->startCopy);

    // Now there are five looks, 0 to 4. Two from index 4 would need index 5 as well, so the whole
    // run is refused and not even the look at 4 is added.
    tool->worldViewHelper = LevelPortHelper::WorldViewHelper{loader, 4, 2, true};
    tool->OnSelected();
    EXPECT_EQ(names(), "abcbc");
    // The log was not cleared between the two calls, so one error in all also shows that the first
    // call logged none.
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace editor_test
