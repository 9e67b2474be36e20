// Object paths for log lines.
#include "ZorvLib/Core/ZorvObjectPath.h"

#include <gtest/gtest.h>

#include "HostedTest.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

using engine::GameObject;
using Zorv::ZorvObjectPath;

namespace {

using ZorvObjectPathTest = foundation_test::HostedTest;

TEST_F(ZorvObjectPathTest, NamesFromTheRootDownEachFollowedByAPointAndTheSceneOnceInFront) {
    // The scene prefix is the name registered here, "Map", and not the number 43.
    engine::SceneRegistry::Register(43, "Map", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(43));
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", canvas->transform());
    auto* icon = GameObject::Create("Icon", panel->transform());
    // Parents are named before children, and the last name also gets its point, so a root alone
    // reads "Canvas." and not "Canvas".
    EXPECT_EQ(ZorvObjectPath::GetPath(icon->transform(), false), "Canvas.Panel.Icon.");
    EXPECT_EQ(ZorvObjectPath::GetPath(icon->transform(), true), "Map.Canvas.Panel.Icon.");
    EXPECT_EQ(ZorvObjectPath::GetPath(canvas->transform(), false), "Canvas.");
    EXPECT_EQ(ZorvObjectPath::GetPath(canvas->transform(), true), "Map.Canvas.");
    // A null transform contributes no names and is not an error. The scene prefix does not depend
    // on the transform, so asking for it still gives "Map.".
    EXPECT_EQ(ZorvObjectPath::GetPath(nullptr, false), "");
    EXPECT_EQ(ZorvObjectPath::GetPath(nullptr, true), "Map.");
}

}  // namespace
