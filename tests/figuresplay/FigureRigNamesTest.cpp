// Every rig of every figure kind carries every animation the figures play, and every theme has its rig.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Figures/FigureAnimations.h"
#include "Scripts/Art/FigureNames.h"
#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Core/ZorvEnum.h"

namespace {

namespace fs = std::filesystem;
// Built from the source directory given at compile time, so the test finds the rigs from any
// working directory.
const fs::path RIGS = fs::path(PLINKORY_SOURCE_DIR) / "assets" / "Rigs";

// Reads both layouts a rig may use: an object keyed by animation name, or an array of entries with
// a "name" field. A file that can't be parsed or has no animations yields an empty set, which
// ExpectAll then reports as each name lacking.
std::set<std::string> AnimationsOf(const fs::path& file) {
    std::ifstream in(file);
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value.
    const nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> names;
    // The key must be checked first: indexing a const JSON object with a missing key is undefined.
    if (rig.is_discarded() || !rig.contains("animations")) return names;
    const nlohmann::json& a = rig["animations"];
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) names.insert(it.key());
    } else if (a.is_array()) {
        for (const nlohmann::json& entry : a) names.insert(entry.value("name", ""));
    }
    return names;
}

// `extra` is taken by value because the required names are appended to it; the caller's list stays
// as it was for the next rig.
template <typename Names>
void ExpectAll(const std::string& rig, const Names& required, std::vector<std::string> extra = {}) {
    const fs::path file = RIGS / (rig + ".json");
    // A failed assertion leaves only this helper, so the caller's loop still goes on to the other
    // rigs.
    ASSERT_TRUE(fs::exists(file)) << rig;
    const std::set<std::string> has = AnimationsOf(file);
    for (std::string_view name : required) extra.emplace_back(name);
    for (const std::string& name : extra) EXPECT_EQ(has.count(name), 1u) << rig << " lacks " << name;
}

TEST(FigureRigNamesTest, EveryFigureRigHasEveryAnimationItsFigurePlays) {
    std::vector<std::string> inBubble;
    // The bounds of these loops are plain numbers, so a theme added past the end is checked only
    // once its bound is raised.
    for (int v = 1; v <= 10; ++v) {
        inBubble.push_back(std::string(FigureNames::IN_BUBBLE_PREFIX) +
                           Zorv::ZorvEnum::ToText(static_cast<BabyBirdTheme>(v)));
    }
    for (int v = 1; v <= 6; ++v) {
        const auto c = static_cast<CharacterTheme>(v);
        // The enum's text becomes the file name, so each value has to be one particular character
        // and not a choice such as Random.
        ASSERT_TRUE(Extensions::IsSpecific(c));
        for (const char* folder : {"Players/", "CharacterUI/Players/"})
            ExpectAll(folder + Zorv::ZorvEnum::ToText(c), FigureAnimations::CHARACTER);
    }
    for (int v = 1; v <= 5; ++v) {
        const auto d = static_cast<DragonTheme>(v);
        for (const char* folder : {"Dragons/", "CharacterUI/Dragons/"})
            ExpectAll(folder + Zorv::ZorvEnum::ToText(d), FigureAnimations::DRAGON);
    }
    for (int v = 1; v <= 10; ++v) {
        // Each bird rig needs the in-bubble animation of all ten looks, not just its own: 10 rigs
        // with 10 names each, on top of the common ones.
        ExpectAll("BabyBirds/" + Zorv::ZorvEnum::ToText(static_cast<BabyBirdTheme>(v)), FigureAnimations::BABY_BIRD,
                  inBubble);
    }
    for (Animals a : {Animals::AniObsolete1, Animals::AniObsolete2, Animals::AniObsolete3, Animals::AniObsolete4,
                      Animals::AniBlackBird, Animals::AniBlueBird, Animals::AniGreyBird, Animals::AniWhiteBird,
                      Animals::AniObsolete5}) {
        ExpectAll("Animals/" + Zorv::ZorvEnum::ToText(a), FigureAnimations::ANIMAL);
    }
}

}  // namespace
