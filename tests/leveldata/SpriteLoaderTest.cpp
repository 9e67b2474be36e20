// The sprite registry: every group by kind and by region, and what a missing picture gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "Scripts/SpriteLoader.h"
#include "engine/core/GameObject.h"

namespace leveldata_test {
namespace {

// Checks the sprite registry through a loader filled anew for each test. SetUp builds the unlock
// tables, attaches the loader to a game object and loads the default looks, so a test begins with
// a full registry and a log of that loading. The tests then ask the getters by kind or by level
// and compare picture names, or first alter the views, level sets or a single field to reach a
// fallback. Kind getters answer with an empty optional where a kind has no picture, while the
// bonus getters hand back a sprite directly.
class SpriteLoaderTest : public LevelDataTest {
protected:
    void SetUp() override {
        UnlockManager::Instance()->Initialize();
        engine::GameObject* go = engine::GameObject::Create("Sprites");
        sprites = go->AddComponent<SpriteLoader>();
        // Cleared between creating the component and loading, so the zero counts in
        // EveryListedPictureResolves concern LoadDefaultLooks alone.
        log.Clear();
        sprites->LoadDefaultLooks();
    }
    // The picture is the named one and its file is there.
    static void ExpectSprite(const std::optional<SpriteHandle>& sprite, const std::string& name) {
        // A fatal assertion leaves just this helper, not the calling test: it guards the
        // dereferences below, and the caller goes on to its next picture.
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->name, name);
        // Checked apart from the name, so a handle that carries the right name but stands for no
        // picture still fails.
        EXPECT_FALSE(sprite->IsPlaceholder()) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(sprite->path)) << name;
    }

    SpriteLoader* sprites = nullptr;
};

TEST_F(SpriteLoaderTest, EveryListedPictureResolves) {
    // A name without a picture is logged as a warning, so a count of zero covers whatever was
    // resolved while loading, not just the five pictures sampled below.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(sprites->effects.DragonDeathEffect.size(), 3u);
    EXPECT_EQ(sprites->levelSprites.size(), 8u);
    EXPECT_EQ(sprites->views.size(), static_cast<size_t>(SpriteLoader::REGION_COUNT));
    ExpectSprite(sprites->purchaseFail, "Icons/PurchaseFail");
    ExpectSprite(sprites->effects.gateWall, "Map/GateWall");
    ExpectSprite(sprites->inAppItems.goldExtraExtraLarge, "Store/Gems/ExtraExtraLarge");
    ExpectSprite(sprites->others.bonusTimer, "Icons/BonusTimer");
    ExpectSprite(sprites->boostButton.locked, "Boosters/Buttons/Locked");
}

TEST_F(SpriteLoaderTest, BoostersByKind) {
    // The text is the last part of both the button path and the icon path, so one table drives
    // both getters.
    const std::pair<BoostType, const char*> kinds[] = {
        {BoostType::Arrow, "Arrow"},     {BoostType::DoubleScore, "DoubleScore"}, {BoostType::ThreeBubbles, "ThreeBubbles"},
        {BoostType::PlusBalls, "PlusBalls"}, {BoostType::Magic, "Magic"},       {BoostType::Bomb, "Bomb"},
        {BoostType::PeekUp, "PeekUp"},   {BoostType::Fireball, "Fireball"},       {BoostType::Snake, "Snake"},
    };
    for (auto [kind, name] : kinds) {
        SCOPED_TRACE(name);
        ExpectSprite(sprites->GetBoostButtonSprite(kind), std::string("Boosters/Buttons/") + name);
        ExpectSprite(sprites->GetBoostIconSprite(kind), std::string("Boosters/Icons/") + name);
    }
    // Kinds outside the table give an empty optional, not a placeholder: no picture is meant for
    // them, which differs from a picture that is missing.
    EXPECT_FALSE(sprites->GetBoostButtonSprite(BoostType::ThreeBomber));
    EXPECT_FALSE(sprites->GetBoostIconSprite(BoostType::None));
}

TEST_F(SpriteLoaderTest, ThemesAndBubblesByKind) {
    ExpectSprite(sprites->GetCharacterIcon(CharacterTheme::Rabbit), "Icons/Characters/Rabbit");
    ExpectSprite(sprites->GetCharacterCryingIcon(CharacterTheme::Cat), "Icons/CharactersCrying/Cat");
    // The enum spelling is part of the path, so the enumerator and the picture file have to be
    // renamed together.
    ExpectSprite(sprites->GetDragonIcon(DragonTheme::DragonVoilet), "Icons/Dragons/DragonVoilet");
    ExpectSprite(sprites->GetDragonIcon(DragonTheme::DragonWitch), "Icons/Dragons/DragonWitch");
    ExpectSprite(sprites->GetBabyBirdIcon(BabyBirdTheme::BirdyOragne), "Icons/BabyBirds/BirdyOragne");
    ExpectSprite(sprites->GetBabyBirdIcon(BabyBirdTheme::DragonPumpkinBird), "Icons/BabyBirds/DragonPumpkinBird");
    ExpectSprite(sprites->GetAnimalIcon(Animals::AniBlueBird), "Icons/Animals/AniBlueBird");
    ExpectSprite(sprites->GetBubbleSprite(BubbleType::SMILEY_BUBBLE), "Help/SmileyBubble");
    ExpectSprite(sprites->GetBubbleSprite(BubbleType::THUNDERBALL), "Help/ThunderBall");

    EXPECT_FALSE(sprites->GetDragonIcon(DragonTheme::Random));
    EXPECT_FALSE(sprites->GetDragonIcon(DragonTheme::None));
    EXPECT_FALSE(sprites->GetAnimalIcon(Animals::AniObsolete1));
    EXPECT_FALSE(sprites->GetBabyBirdIcon(BabyBirdTheme::None));
    // The lookups above are left out of the counts below, which expect exactly one error for each
    // bad request.
    log.Clear();
    EXPECT_FALSE(sprites->GetCharacterIcon(CharacterTheme::Random));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetCharacterIcon: Invalid character: Random"), 1);
    EXPECT_FALSE(sprites->GetCharacterCryingIcon(CharacterTheme::None));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetCharacterCryingIcon: Invalid character: None"), 1);
    // A value given as a plain number appears in the message as that number, whereas the character
    // getters log the enumerator's text.
    EXPECT_FALSE(sprites->GetBubbleSprite(static_cast<BubbleType>(9)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown bubble type: 9"), 1);
}

TEST_F(SpriteLoaderTest, BonusRewardsByGiftKindWithTheCoinForTheRest) {
    using G = GiftManager::GiftType;
    // There is no optional to test here: gifts without a picture of their own, such as GEMS or
    // THREE_BOMBER, fall back to the coin. The base pictures follow the same rule with their own
    // coin, as JACKPOT shows.
    EXPECT_EQ(sprites->GetBonusRewardIcon(G::COLORFUL).name, "Boosters/Icons/Magic");
    EXPECT_EQ(sprites->GetBonusRewardIconBase(G::THREE_BUBBLE).name, "BonusLevel/Base/triBubble");
    EXPECT_EQ(sprites->GetBonusRewardIcon(G::GEMS).name, "Icons/Coin");
    EXPECT_EQ(sprites->GetBonusRewardIcon(G::THREE_BOMBER).name, "Icons/Coin");
    EXPECT_EQ(sprites->GetBonusRewardIconBase(G::JACKPOT).name, "BonusLevel/Base/coin");
}

TEST_F(SpriteLoaderTest, LevelButtonsByRegion) {
    // A region spans 20 levels and the eight button themes repeat over the regions. Level 141 is
    // in region 140 / 20 = 7, the last theme of the round; level 161 is in region 8, and 8 % 8 = 0
    // starts again with blue.
    const std::pair<int, LevelButtonTheme> cases[] = {
        {1, LevelButtonTheme::Blue_Button},     {20, LevelButtonTheme::Blue_Button},
        {21, LevelButtonTheme::Yellow_Button},  {141, LevelButtonTheme::Burgandy_Button},
        {161, LevelButtonTheme::Blue_Button},   {20020, LevelButtonTheme::Blue_Button},  // region 1000 = 8 x 125
    };
    for (auto [level, theme] : cases) {
        SCOPED_TRACE(level);
        auto set = sprites->GetLevel(level);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->theme, theme);
        EXPECT_FALSE(set->currentLevel.IsPlaceholder());
        EXPECT_EQ(set->threeStar.name, "Map/LevelStars/Stars-3");
    }
    // View 2 belongs to levels 41 to 60, since views are indexed by region from zero.
    EXPECT_EQ(sprites->views[2].topBgName, "upper-forest");
    EXPECT_EQ(sprites->views[2].wallColor, WallColor::GRAY);
    EXPECT_EQ(sprites->GetLevel(1)->currentLevel.name, "Map/LevelButtons/Blue_Button/Current");
}

TEST_F(SpriteLoaderTest, RegionsWithoutAViewUseTheFirstAndThemesWithoutASetAnyOne) {
    // Regions 0 and 1 keep their views. Level 41 is in region 40 / 20 = 2, now past the end, so
    // view 0 with its blue buttons answers and one error is logged.
    sprites->views.resize(2);
    log.Clear();
    auto set = sprites->GetLevel(41);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->theme, LevelButtonTheme::Blue_Button);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid Index: 2 for level : 41"), 1);

    // Level 25 is in region 1, whose view still exists. Giving it a theme and then erasing that
    // theme's set reaches the second fallback, where the view is found but its buttons are not.
    sprites->views[1].levelButton = LevelButtonTheme::Purple_Button;
    std::erase_if(sprites->levelSprites, [](const auto& s) { return s.theme == LevelButtonTheme::Purple_Button; });
    // Repeated because the test fixes no particular substitute: whichever set comes back must
    // exist and must not be the erased one.
    for (int i = 0; i < 20; ++i) {
        auto any = sprites->GetLevel(25);
        ASSERT_TRUE(any);
        EXPECT_NE(any->theme, LevelButtonTheme::Purple_Button);
    }
}

TEST_F(SpriteLoaderTest, AMissingPictureGivesThePlaceholderAndOneLogLine) {
    log.Clear();
    // The result says whether the field path exists, not whether the picture does: this missing
    // picture is accepted, while the unknown field at the end of the test is refused.
    ASSERT_TRUE(sprites->SetSprite("dragonIcon.dragonRed", "Icons/Dragons/NoSuchDragon"));
    auto icon = sprites->GetDragonIcon(DragonTheme::DragonRed);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->IsPlaceholder());
    EXPECT_TRUE(MyUtilities::isErrorImage(*icon));
    EXPECT_FALSE(MyUtilities::isErrorImage(*sprites->GetDragonIcon(DragonTheme::DragonGreen)));
    sprites->GetDragonIcon(DragonTheme::DragonRed);  // asking again logs nothing more
    // This count spans all log levels and the next one only warnings, so together they prove a
    // single line, and that it is a warning.
    EXPECT_EQ(log.Count("NoSuchDragon"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Sprite not found: Icons/Dragons/NoSuchDragon"), 1);
    // Names that would leave the assets folder never resolve.
    EXPECT_TRUE(SpriteHandle::Resolve("../secrets").IsPlaceholder());
    EXPECT_FALSE(sprites->SetSprite("dragonIcon.noSuchField", "Icons/Dragons/DragonRed"));
}

TEST_F(SpriteLoaderTest, ThePrefabHoldsAFilledRegistry) {
    // Registration comes before Instantiate, which finds the prefab by name.
    SpriteLoader::RegisterPrefab();
    engine::GameObject* go = engine::Resources::Instantiate(SpriteLoader::PREFAB_NAME);
    ASSERT_NE(go, nullptr);
    auto* loaded = go->GetComponent<SpriteLoader>();
    ASSERT_NE(loaded, nullptr);
    // The test never calls LoadDefaultLooks on this second loader, so the eight sets must come
    // with the prefab.
    EXPECT_EQ(loaded->levelSprites.size(), 8u);
    EXPECT_FALSE(loaded->dragonIcon.dragonQuenford.IsPlaceholder());
}

}  // namespace
}  // namespace leveldata_test
