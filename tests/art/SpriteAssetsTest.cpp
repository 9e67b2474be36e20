// The art set: every sprite the game names exists, is written in the SVG subset our loader draws, and
// rasterises to a visible picture; the contact sheet of all of them matches the reviewed reference image.
#include "Scripts/Art/ContactSheet.h"
#include "Scripts/Art/FigureNames.h"
#include "Scripts/Art/SpriteNames.h"
#include "engine/gfx/Bitmap.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string ASSETS = PLINKORY_ASSETS_DIR;
const std::string REFERENCE = std::string(PLINKORY_TEST_DATA_DIR) + "/art/contact-sheet.png";

// The reference is drawn small and without labels, so it stays light and does not depend on text layout.
ContactSheet::Options ReferenceOptions() {
    ContactSheet::Options options;
    options.assetsDir = ASSETS;
    options.cell = 32;
    options.columns = 24;
    options.labels = false;
    return options;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out += "\n  " + item;
    }
    return out;
}

class SpriteAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
};

TEST_F(SpriteAssetsTest, EveryListedSpriteRasterisesToAVisiblePicture) {
    std::vector<std::string> failures;
    const auto names = SpriteNames::All();
    ASSERT_GT(names.size(), 300u);
    for (std::string_view name : names) {
        const std::string file = ASSETS + "/" + SpriteNames::FileOf(name);
        if (!fs::exists(file)) {
            failures.push_back(std::string(name) + " (no file)");
            continue;
        }
        SDL_Surface* picture = ContactSheet::Rasterise(file, 128, 128);
        if (picture == nullptr) {
            failures.push_back(std::string(name) + " (blank or unreadable)");
            continue;
        }
        if (picture->w < 8 || picture->h < 8) {
            failures.push_back(std::string(name) + " (degenerate size)");
        }
        SDL_FreeSurface(picture);
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " sprites fail:" << Join(failures);
}

TEST_F(SpriteAssetsTest, EverySpriteFileIsListedSoNoNameIsMisspelt) {
    std::set<std::string> listed;
    for (std::string_view name : SpriteNames::All()) {
        listed.insert(SpriteNames::FileOf(name));
    }
    for (const auto& name : FigureNames::FrameSprites()) {
        listed.insert(SpriteNames::FileOf(name));
    }
    // Rig parts are checked both ways by the figure tests.
    const std::string rigParts = "Sprites/" + std::string(FigureNames::PART_SPRITE_FOLDER);
    std::vector<std::string> orphans;
    for (const auto& item : fs::recursive_directory_iterator(ASSETS + "/Sprites")) {
        if (item.is_regular_file() && item.path().extension() == ".svg") {
            const std::string relative = fs::relative(item.path(), ASSETS).generic_string();
            if (!listed.count(relative) && relative.rfind(rigParts, 0) != 0) {
                orphans.push_back(relative);
            }
        }
    }
    EXPECT_TRUE(orphans.empty()) << "files no name asks for:" << Join(orphans);
}

TEST_F(SpriteAssetsTest, SpritesUseOnlyTheSvgSubsetTheLoaderDraws) {
    // nanosvg ignores these (the picture silently loses parts) or needs hex colours to draw at all.
    const std::vector<std::string> forbidden = {"<use", "<text", "<image", "<clipPath", "clip-path=", "<mask",
                                                "<filter", "<style", "style=", "xlink:href", "<pattern"};
    const std::regex colourAttr(R"re((fill|stroke|stop-color)="([^"]*)")re");
    const std::regex allowed(R"re(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|none|url\(#[A-Za-z0-9_]+\))re");
    const std::regex idAttr(R"re( id="([^"]+)")re");
    std::vector<std::string> problems;
    for (std::string_view name : SpriteNames::All()) {
        const std::string text = ReadFile(ASSETS + "/" + SpriteNames::FileOf(name));
        const std::string head = text.substr(0, text.find('>') + 1);
        for (const char* attr : {" width=\"", " height=\"", " viewBox=\""}) {
            if (head.find(attr) == std::string::npos) {
                problems.push_back(std::string(name) + ": no" + attr);
            }
        }
        if (text.rfind("</svg>") == std::string::npos || text.rfind("</svg>") + 8 < text.size()) {
            problems.push_back(std::string(name) + ": truncated");
        }
        for (const std::string& word : forbidden) {
            if (text.find(word) != std::string::npos) {
                problems.push_back(std::string(name) + ": uses " + word);
            }
        }
        // Two gradients with one id: the loader takes either, and a shape is painted in the wrong colours.
        std::set<std::string> ids;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), idAttr); it != std::sregex_iterator(); ++it) {
            if (!ids.insert((*it)[1].str()).second) {
                problems.push_back(std::string(name) + ": id used twice: " + (*it)[1].str());
                break;
            }
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), colourAttr); it != std::sregex_iterator(); ++it) {
            if (!std::regex_match((*it)[2].str(), allowed)) {
                problems.push_back(std::string(name) + ": colour " + (*it)[0].str());
                break;
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(SpriteAssetsTest, TableConstantsNameListedSprites) {
    const auto all = SpriteNames::All();
    const std::set<std::string_view> listed(all.begin(), all.end());
    std::vector<std::string_view> constants;
    for (const auto* table : {&SpriteNames::BUBBLE_RING_SPRITES, &SpriteNames::CHANGING_BUBBLE_SPRITES,
                              &SpriteNames::BLANK_BUBBLE_SPRITES, &SpriteNames::AIM_DOT_SPRITES}) {
        constants.insert(constants.end(), table->begin(), table->end());
    }
    constants.insert(constants.end(), SpriteNames::BUBBLE_SPRITES.begin(), SpriteNames::BUBBLE_SPRITES.end());
    for (const auto& look : SpriteNames::REGION_LOOKS) {
        constants.push_back(look.topBgName);
        constants.push_back(look.mapBackground);
    }
    constants.insert(constants.end(), {SpriteNames::AIM_BOOST_DOT, SpriteNames::PLUS_ONE_SIGN,
                                       SpriteNames::MINUS_ONE_SIGN, SpriteNames::FROST_COVER,
                                       SpriteNames::DEFAULT_TOP_BG});
    for (std::string_view name : constants) {
        EXPECT_TRUE(listed.count(name)) << name;
    }
    // Colour tables follow the colour order, so a colour code finds its own look at index colour - 1.
    for (size_t i = 0; i < SpriteNames::COLOURS.size(); ++i) {
        const std::string colour(SpriteNames::COLOURS[i]);
        EXPECT_EQ(SpriteNames::BUBBLE_SPRITES[i], "Bubbles/" + colour);
        EXPECT_EQ(SpriteNames::BUBBLE_RING_SPRITES[i], "Bubbles/Ring/" + colour);
        EXPECT_EQ(SpriteNames::CHANGING_BUBBLE_SPRITES[i], "Bubbles/Changing/" + colour);
        EXPECT_EQ(SpriteNames::BLANK_BUBBLE_SPRITES[i], "Bubbles/Blank/" + colour);
        EXPECT_EQ(SpriteNames::AIM_DOT_SPRITES[i], "AimDots/" + colour);
    }
}

TEST_F(SpriteAssetsTest, TruncatedOrMissingFileCountsAsFailedNotAsAPicture) {
    const std::string whole = ReadFile(ASSETS + "/" + SpriteNames::FileOf(SpriteNames::BUBBLE_SPRITES[4]));
    const fs::path cut = fs::temp_directory_path() / "plinkory-truncated-sprite.svg";
    {
        std::ofstream out(cut, std::ios::binary);
        out << whole.substr(0, whole.size() / 3);
    }
    EXPECT_EQ(ContactSheet::Rasterise(cut.string(), 64, 64), nullptr);
    EXPECT_EQ(ContactSheet::Rasterise((fs::temp_directory_path() / "plinkory-no-such.svg").string(), 64, 64),
              nullptr);
    fs::remove(cut);
}

TEST_F(SpriteAssetsTest, ContactSheetMatchesTheReference) {
    std::vector<std::string> failures;
    SDL_Surface* rendered = ContactSheet::Render(ReferenceOptions(), &failures);
    ASSERT_NE(rendered, nullptr);
    const engine::Bitmap sheet = engine::Bitmap::FromSurface(rendered);
    SDL_FreeSurface(rendered);
    EXPECT_TRUE(failures.empty()) << Join(failures);
    const std::string actualFile = std::string(PLINKORY_BINARY_DIR) + "/contact-sheet-actual.png";
    const std::optional<engine::Bitmap> reference = engine::Bitmap::Load(REFERENCE);
    ASSERT_TRUE(reference.has_value()) << "no reference at " << REFERENCE << "; make one with: plinkory-contact-sheet"
                                       << " --cell 32 --columns 24 --no-labels --out " << REFERENCE;
    ASSERT_EQ(reference->Width(), sheet.Width());
    ASSERT_EQ(reference->Height(), sheet.Height());

    // Small per-pixel differences (rounding in the rasteriser) pass; a changed or missing sprite, even one
    // 32-pixel cell of it, does not.
    constexpr int TOLERANCE = 24;
    constexpr long MAX_DIFFERING_PER = 5000;  // at most one differing pixel in this many
    const long differing = engine::Bitmap::Compare(sheet, *reference, TOLERANCE).pixelsOverTolerance;
    const long total = static_cast<long>(sheet.Width()) * sheet.Height();
    if (differing * MAX_DIFFERING_PER > total) {
        sheet.SavePng(actualFile);
    }
    EXPECT_LE(differing * MAX_DIFFERING_PER, total) << differing << " of " << total << " pixels differ; the sheet drawn now is "
                                       << actualFile;
}

}  // namespace
