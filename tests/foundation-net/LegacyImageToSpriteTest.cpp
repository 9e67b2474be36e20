/*
 * Drives the two ways a picture reaches a UI image. The first test puts an image and a sprite
 * renderer on one object, changes the renderer's sprite and steps a frame so that
 * LegacyImageToSprite can carry it over. The second builds sprites from a texture and reads them
 * back through GetImageSprite without running a frame. Both tests make their Host before any
 * object.
 */
#include <gtest/gtest.h>

#include "ZorvLib/Core/LegacyImageToSprite.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

TEST(LegacyImageToSpriteTest, TheImageFollowsTheHiddenRendererAndShowsOnlyWithASprite) {
    engine::testing::Host host;
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* go = engine::GameObject::Create<engine::RectTransform>("Picture", canvas->transform());
    auto* image = go->AddComponent<engine::Image>();
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<LegacyImageToSprite>();
    host.Step();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(image->enabled());  // nothing to show yet

    renderer->SetSprite("Bubbles/Red");
    host.Step();
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(image->sprite(), renderer->sprite());
    EXPECT_TRUE(image->enabled());

    // A null SpritePtr must clear the image as well as disable it, or the image would go on
    // holding the old sprite.
    renderer->SetSprite(engine::SpritePtr{});
    host.Step();
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->enabled());
}

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/render/SpriteAsset.h"

TEST(ZorvUILibSpritesTest, PicturesBecomeSpritesAndImagesPreferTheirOverride) {
    engine::testing::Host host;
    Zorv::Texture2D picture(64, 32, Zorv::Texture2D::Format::RGBA32);
    engine::SpritePtr whole = Zorv::ZorvUILib::SpriteFromTexture2d(picture);
    ASSERT_NE(whole, nullptr);
    // 64 pixels come out as 0.64 units, so the sprite is sized at 100 pixels per unit; the 16
    // pixel part below gives 0.16.
    EXPECT_FLOAT_EQ(whole->worldSize().x, 0.64f);
    engine::SpritePtr part = Zorv::ZorvUILib::SpriteFromTexture2d(picture, engine::Rect(0, 0, 16, 16));
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(part->worldSize().y, 0.16f);

    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* image = engine::GameObject::Create<engine::RectTransform>("Img", canvas->transform())
                      ->AddComponent<engine::Image>();
    EXPECT_EQ(Zorv::ZorvUILib::GetImageSprite(nullptr), nullptr);
    image->SetSprite(whole);
    EXPECT_EQ(Zorv::ZorvUILib::GetImageSprite(image), whole);
    // The plain sprite stays set, so getting part back shows that the override wins over whole.
    image->SetOverrideSprite(part);
    EXPECT_EQ(Zorv::ZorvUILib::GetImageSprite(image), part);
}
