// The animated figures: every rig the game loads parses cleanly, has every animation the game plays on it,
// draws only parts that rasterise, loops without a jump and hands over to the next animation without a pop;
// the theme screens' frame folders hold their frames.
#include "Scripts/Art/FigureNames.h"
#include "engine/anim/RigDefinition.h"
#include "engine/anim/RigInstance.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Loads the rig of every listed figure once for the whole suite, then checks definitions, sprite
// files and the figure list against each other. SetUpTestSuite fills a shared map of rigs and a
// list of loader complaints, which the tests read through static accessors. Many tests gather
// their failures as strings and expect the list to be empty at the end, so one run names all the
// broken assets and not just the first. Sprite checks rasterise the file and look for a pixel that
// is not transparent.
const std::string ASSETS = PLINKORY_ASSETS_DIR;

// Each item brings its own line break in front, so the result can follow a message directly, and
// an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += "\n  " + item;
    return out;
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SpriteFile(std::string_view sprite) { return ASSETS + "/Sprites/" + std::string(sprite) + ".svg"; }

// Rasterises at design size (at most 512 on the longer side); false when the file is missing, unreadable or
// fully transparent, which is how nanosvg answers a truncated file.
bool DrawsSomething(const std::string& file, int* width = nullptr, int* height = nullptr) {
    int w = 0, h = 0;
    if (!engine::TextureCache::SvgDesignSize(file, w, h) || w <= 0 || h <= 0) return false;
    // Written before rasterising, so the caller gets the design size even when the picture then
    // proves blank. If the size itself can't be read, the caller's values stay as they were.
    if (width) *width = w;
    if (height) *height = h;
    // This only ever shrinks: a 1024x256 design gives 0.5 and is drawn at 512x128, while a 100x50
    // one keeps a factor of 1.
    const float k = std::min(1.0f, 512.0f / static_cast<float>(std::max(w, h)));
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) return false;
    // A very thin picture could round down to nothing: 2048x2 has a factor of 0.25, and its height
    // of 0.5 truncates to 0. The floor of 1 keeps it drawable.
    const int drawW = std::max(1, static_cast<int>(w * k)), drawH = std::max(1, static_cast<int>(h * k));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, drawW, drawH);
    // The SVG loader does not take over the stream, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(rw);
    if (loaded == nullptr) return false;
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which is what lets the scan
    // below read alpha at x * 4 + 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return false;
    bool visible = false;
    SDL_LockSurface(rgba);
    // The break inside leaves only the current row; the flag in this condition is what ends the
    // outer loop.
    for (int y = 0; y < rgba->h && !visible; ++y) {
        // Rows lie pitch bytes apart, which may be more than four times the width.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) {
                visible = true;
                break;
            }
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return visible;
}

// Every sprite a rig can show: its parts' rest sprites and every sprite key of every animation.
std::set<std::string> SpritesOf(const engine::RigDefinition& rig) {
    // A set, because the same sprite may recur across parts, keys and animations. Empty names show
    // no picture and are left out.
    std::set<std::string> sprites;
    for (const auto& part : rig.parts) {
        if (!part.sprite.empty()) sprites.insert(part.sprite);
    }
    for (const auto& [name, animation] : rig.animations) {
        for (const auto& tracks : animation.tracks) {
            for (const auto& key : tracks.sprite) {
                if (!key.text.empty()) sprites.insert(key.text);
            }
        }
    }
    return sprites;
}

// Keeps the rigs and the complaints in function-local statics, so they outlive the fixture object
// that gtest makes for each test and every rig file is parsed once per suite.
class FigureRigsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 leaves a driver already set in the environment alone; otherwise SDL starts
        // without needing a display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        // A failed assertion returns from here at once, before the listener is added and before
        // any rig is loaded.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Any complaint of the rig loader (an unknown part, a bad key) is a fault in the figure's file.
        const int listener = engine::Log::AddListener([](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Warning) loadComplaints().push_back(entry.text);
        });
        for (const auto& figure : FigureNames::All()) {
            const std::string file = ASSETS + "/" + FigureNames::RigFileOf(figure.name);
            // Stored under the figure's name even if the result is null. Rig then answers null,
            // just as for an unknown name.
            rigs()[std::string(figure.name)] = engine::RigDefinition::Load(file);
        }
        // Taken off before the tests run, so warnings they cause themselves do not count as load
        // complaints.
        engine::Log::RemoveListener(listener);
    }
    static void TearDownTestSuite() {
        // The map is static and would otherwise hold the rigs until the program exits, long after
        // SDL has shut down.
        rigs().clear();
        SDL_Quit();
    }
    static std::map<std::string, std::shared_ptr<engine::RigDefinition>>& rigs() {
        static std::map<std::string, std::shared_ptr<engine::RigDefinition>> loaded;
        return loaded;
    }
    static std::vector<std::string>& loadComplaints() {
        static std::vector<std::string> lines;
        return lines;
    }
    // One null check covers both an unknown name and a rig that did not load. The pointer is
    // borrowed from the map and must not be used after the suite is torn down.
    static const engine::RigDefinition* Rig(std::string_view name) {
        auto it = rigs().find(std::string(name));
        return it == rigs().end() ? nullptr : it->second.get();
    }
};

TEST_F(FigureRigsTest, EveryFigureLoadsWithoutAComplaintAndCarriesItsOwnName) {
    // Pins the length of the list, so adding or dropping a figure means changing this number too.
    ASSERT_EQ(FigureNames::All().size(), 41u);
    EXPECT_TRUE(loadComplaints().empty()) << Join(loadComplaints());
    for (const auto& figure : FigureNames::All()) {
        const engine::RigDefinition* rig = Rig(figure.name);
        // An assertion and not an expectation, because the following lines dereference the rig.
        ASSERT_NE(rig, nullptr) << figure.name;
        EXPECT_EQ(rig->name, figure.name);
        EXPECT_GT(rig->pixelsPerUnit, 0.0f) << figure.name;
        EXPECT_GE(rig->parts.size(), 5u) << figure.name;
    }
}

TEST_F(FigureRigsTest, EveryFigureHasEveryAnimationTheGamePlaysOnIt) {
    std::vector<std::string> missing;
    for (const auto& figure : FigureNames::All()) {
        const engine::RigDefinition* rig = Rig(figure.name);
        ASSERT_NE(rig, nullptr) << figure.name;
        for (std::string_view name : figure.animations) {
            const engine::RigAnimation* animation = rig->Find(name);
            if (animation == nullptr) {
                missing.push_back(std::string(figure.name) + " " + std::string(name));
            } else if (!(animation->duration > 0.0f) || animation->tracks.empty()) {
                // The animation exists but has nothing to play: its duration is not above zero, or
                // no part has tracks. The negated comparison also catches a NaN duration.
                missing.push_back(std::string(figure.name) + " " + std::string(name) + " (empty)");
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << Join(missing);
    // The in-bubble bird is asked for "IdleInBubble-" + any look, so the list must hold every look.
    for (std::string_view look : FigureNames::BABY_BIRD_THEMES) {
        const std::string name = std::string(FigureNames::IN_BUBBLE_PREFIX) + std::string(look);
        EXPECT_NE(std::find(FigureNames::BABY_BIRD_ANIMATIONS.begin(), FigureNames::BABY_BIRD_ANIMATIONS.end(), name),
                  FigureNames::BABY_BIRD_ANIMATIONS.end())
            << name;
    }
}

// Goes from the disk to the list, where the loading test goes from the list to the disk, so a rig
// file that was left behind or misnamed is found.
TEST_F(FigureRigsTest, EveryRigFileIsAListedFigure) {
    std::set<std::string> listed;
    for (const auto& figure : FigureNames::All()) listed.insert(FigureNames::RigFileOf(figure.name));
    std::vector<std::string> orphans;
    for (const auto& item : fs::recursive_directory_iterator(ASSETS + "/Rigs")) {
        if (!item.is_regular_file()) continue;
        // Relative to the assets folder and with forward slashes on every platform, because the
        // lookup below needs the exact text that RigFileOf gives.
        const std::string relative = fs::relative(item.path(), ASSETS).generic_string();
        if (!listed.count(relative)) orphans.push_back(relative);
    }
    EXPECT_TRUE(orphans.empty()) << "rig files no figure names:" << Join(orphans);
}

TEST_F(FigureRigsTest, EveryPartSpriteLivesInTheRigFolderAndRasterisesToAVisiblePicture) {
    std::set<std::string> sprites;
    for (const auto& [name, rig] : rigs()) {
        ASSERT_NE(rig, nullptr) << name;
        // Kept in a variable so that begin and end belong to the same set; calling SpritesOf twice
        // would pair iterators of two different sets.
        const auto own = SpritesOf(*rig);
        sprites.insert(own.begin(), own.end());
    }
    // Keeps the test from passing on too little: with hardly any sprites gathered, the loop below
    // would find nothing to fail.
    ASSERT_GT(sprites.size(), 400u);
    std::vector<std::string> failures;
    for (const std::string& sprite : sprites) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The cheap checks come first, and each sprite is reported for one fault at most.
        if (sprite.rfind(FigureNames::PART_SPRITE_FOLDER, 0) != 0) {
            failures.push_back(sprite + " (outside " + std::string(FigureNames::PART_SPRITE_FOLDER) + ")");
        } else if (!fs::exists(SpriteFile(sprite))) {
            failures.push_back(sprite + " (no file)");
        } else if (!DrawsSomething(SpriteFile(sprite))) {
            failures.push_back(sprite + " (blank or unreadable)");
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " part sprites fail:" << Join(failures);

    // And the other way round: a part file no rig shows is a misspelt or forgotten look.
    std::vector<std::string> orphans;
    for (const auto& item : fs::recursive_directory_iterator(ASSETS + "/Sprites/Rigs")) {
        if (!item.is_regular_file()) continue;
        std::string name = fs::relative(item.path(), ASSETS + "/Sprites").generic_string();
        // Sprite names carry no extension: "Rigs/a/wing.svg" has 15 characters, and taking 4 off
        // leaves "Rigs/a/wing", the form held in the set.
        name = name.substr(0, name.size() - item.path().extension().string().size());
        if (!sprites.count(name)) orphans.push_back(name);
    }
    EXPECT_TRUE(orphans.empty()) << "part sprites no rig shows:" << Join(orphans);
}

// This is a plain text scan and not an XML parse, so a forbidden word counts even inside a
// comment.
TEST_F(FigureRigsTest, FigureSpritesUseOnlyTheSvgSubsetTheLoaderDraws) {
    // nanosvg ignores these (the part silently loses pieces) or needs hex colours to draw at all.
    const std::vector<std::string> forbidden = {"<use", "<text", "<image", "<clipPath", "clip-path=", "<mask",
                                                "<filter", "<style", "style=", "xlink:href", "<pattern"};
    // Group 1 is the attribute and group 2 its value. The raw string needs its own delimiter
    // because the pattern contains a bracket followed by a quote, which would otherwise end it.
    const std::regex colourAttr(R"re((fill|stroke|stop-color)="([^"]*)")re");
    // Matched against the whole value: "#fff", "none" and "url(#shade)" pass, while "white" and
    // "rgb(1,2,3)" are reported.
    const std::regex allowed(R"re(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|none|url\(#[A-Za-z0-9_]+\))re");
    // The leading space keeps longer attribute names that end in id, such as data-id, from
    // matching.
    const std::regex idAttr(R"re( id="([^"]+)")re");
    std::vector<std::string> files;
    for (const char* folder : {"/Sprites/Rigs", "/Sprites/GameCharacters", "/Sprites/Dragons"}) {
        for (const auto& item : fs::recursive_directory_iterator(ASSETS + folder)) {
            if (item.is_regular_file()) files.push_back(item.path().string());
        }
    }
    ASSERT_FALSE(files.empty());
    std::vector<std::string> problems;
    for (const std::string& file : files) {
        const std::string text = ReadFile(file);
        // The head runs up to the first '>', so the svg tag has to come first; an XML declaration
        // in front would be taken for it. With no '>' at all, npos + 1 wraps to 0 and the head is
        // empty, which reports all three attributes.
        const std::string head = text.substr(0, text.find('>') + 1);
        // The space in front stops stroke-width from passing as width.
        for (const char* attr : {" width=\"", " height=\"", " viewBox=\""}) {
            if (head.find(attr) == std::string::npos) problems.push_back(file + ": no" + attr);
        }
        for (const std::string& word : forbidden) {
            if (text.find(word) != std::string::npos) problems.push_back(file + ": uses " + word);
        }
        std::set<std::string> ids;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), idAttr); it != std::sregex_iterator(); ++it) {
            // The insert reports false for an id already seen. One repeat is enough to name the
            // file, so the scan stops there.
            if (!ids.insert((*it)[1].str()).second) {
                problems.push_back(file + ": id used twice: " + (*it)[1].str());
                break;
            }
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), colourAttr); it != std::sregex_iterator(); ++it) {
            if (!std::regex_match((*it)[2].str(), allowed)) {
                problems.push_back(file + ": colour " + (*it)[0].str());
                break;
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(FigureRigsTest, LoopingAnimationsEndWhereTheyStart) {
    // A looped track whose last key differs from its first jumps once per loop.
    std::vector<std::string> jumps;
    for (const auto& [name, rig] : rigs()) {
        for (const auto& [animName, animation] : rig->animations) {
            if (!animation.loop) continue;
            for (const auto& tracks : animation.tracks) {
                // The part is an index into the rig's own list, so this lookup relies on the
                // loader having produced a valid one.
                const std::string where = name + " " + animName + " " + rig->parts[tracks.part].name;
                // Lets one loop check six kinds of track and still name the one at fault. The
                // pointers refer to lists inside the rig, so nothing is copied.
                const struct {
                    const char* what;
                    const std::vector<engine::RigKey>* keys;
                } all[] = {{"position", &tracks.position}, {"rotation", &tracks.rotation}, {"scale", &tracks.scale},
                           {"color", &tracks.color},       {"sprite", &tracks.sprite},     {"order", &tracks.order}};
                for (const auto& track : all) {
                    // Front and back need at least one key, and a track without keys can't jump. A
                    // single key is both first and last, so it passes.
                    if (track.keys->empty()) continue;
                    const engine::RigKey& first = track.keys->front();
                    const engine::RigKey& last = track.keys->back();
                    // Text and all four numbers are compared on every track, whichever of them it
                    // uses, so one test serves them all.
                    bool same = first.text == last.text;
                    for (int c = 0; c < 4; ++c) same = same && std::fabs(first.v[c] - last.v[c]) < 1e-4f;
                    if (!same) jumps.push_back(where + "." + track.what);
                    // The slack absorbs rounding in the stored times. In an animation of 2 s, a
                    // key at 2.1 lies outside the loop and is reported.
                    if (last.time > animation.duration + 1e-4f) {
                        jumps.push_back(where + "." + track.what + " (key past the end)");
                    }
                }
            }
        }
    }
    EXPECT_TRUE(jumps.empty()) << Join(jumps);
}

// The level plays `from` once and then `to`: the last pose of one must be the first of the other.
struct HandOver {
    FigureNames::Kind kind;
    const char* from;
    const char* to;
};

// Poses two instances of the same rig side by side, one run past the end of the first animation
// and the other at the very start of the next, and compares them part by part.
TEST_F(FigureRigsTest, OnceAnimationsHandOverWithoutAPop) {
    const HandOver cases[] = {
        {FigureNames::Kind::Character, "Throw", "Normal"},
        {FigureNames::Kind::Character, "ThrowTense", "NormalTense"},
        {FigureNames::Kind::Dragon, "Hit", "Idle"},
        {FigureNames::Kind::BabyBird, "Jump", "Idle"},
    };
    constexpr float TOLERANCE = 0.02f;  // world units, and matrix terms
    std::vector<std::string> pops;
    for (const HandOver& c : cases) {
        for (const auto& figure : FigureNames::All()) {
            if (figure.kind != c.kind) continue;
            // The instances take the shared pointer itself, which is why this reads the map and
            // not the raw pointer from Rig.
            auto rig = rigs()[std::string(figure.name)];
            ASSERT_NE(rig, nullptr);
            engine::RigInstance ending(rig), starting(rig);
            ASSERT_TRUE(ending.SetAnimation(0, c.from, false)) << figure.name << " " << c.from;
            ASSERT_TRUE(starting.SetAnimation(0, c.to, true)) << figure.name << " " << c.to;
            // The extra second makes sure the last key has been reached: an animation of 0.8 s is
            // advanced by 1.8 s. The other instance gets no Update, so it stays at its start.
            ending.Update(rig->Find(c.from)->duration + 1.0f);
            ending.Evaluate();
            starting.Evaluate();
            const auto& a = ending.AllParts();
            const auto& b = starting.AllParts();
            // Both lists come from one rig, and equal lengths let a single index stand for the
            // same part in each.
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i) {
                // Only what shows can pop: a hidden part (no sprite, or fully faded) may end anywhere.
                const bool showsA = !a[i].sprite->empty() && a[i].color.a > 0.01f;
                const bool showsB = !b[i].sprite->empty() && b[i].color.a > 0.01f;
                // Skipped only when both sides are hidden. If just one shows, the comparison goes
                // on, so a part that appears or vanishes at the change is caught.
                if (!showsA && !showsB) continue;
                // The sprite must be the same, while alpha has some slack: 0.50 against 0.53
                // passes, 0.50 against 0.56 does not. Red, green and blue are not compared.
                bool same = *a[i].sprite == *b[i].sprite && std::fabs(a[i].color.a - b[i].color.a) < 0.05f;
                for (int m = 0; m < 6; ++m) same = same && std::fabs(a[i].matrix[m] - b[i].matrix[m]) < TOLERANCE;
                if (!same) {
                    pops.push_back(std::string(figure.name) + " " + c.from + " -> " + c.to + ": " + *a[i].name);
                }
            }
        }
    }
    EXPECT_TRUE(pops.empty()) << Join(pops);
}

TEST_F(FigureRigsTest, EachInBubbleLookDressesEveryPartInThatLook) {
    // A part left out would keep the rig's own look: a pink bird with a purple wing.
    std::vector<std::string> problems;
    for (const auto& figure : FigureNames::All()) {
        if (figure.kind != FigureNames::Kind::BabyBird) continue;
        const engine::RigDefinition* rig = Rig(figure.name);
        ASSERT_NE(rig, nullptr);
        for (std::string_view look : FigureNames::BABY_BIRD_THEMES) {
            const std::string name = std::string(FigureNames::IN_BUBBLE_PREFIX) + std::string(look);
            const engine::RigAnimation* animation = rig->Find(name);
            ASSERT_NE(animation, nullptr) << figure.name << " " << name;
            // The closing slash matters: without it, a look called Pink would also accept sprites
            // from a folder called PinkDark.
            const std::string folder = std::string(FigureNames::PART_SPRITE_FOLDER) + std::string(look) + "/";
            for (size_t p = 0; p < rig->parts.size(); ++p) {
                // A part with no sprite at rest has no look of its own that could show through.
                if (rig->parts[p].sprite.empty()) continue;
                // Tracks name their part by index and a part may have none, so they have to be
                // searched for and can't be looked up by position.
                const auto tracks =
                    std::find_if(animation->tracks.begin(), animation->tracks.end(),
                                 [&](const engine::RigPartTracks& t) { return t.part == static_cast<int>(p); });
                if (tracks == animation->tracks.end() || tracks->sprite.empty()) {
                    problems.push_back(std::string(figure.name) + " " + name + ": " + rig->parts[p].name +
                                       " keeps its look");
                    continue;
                }
                // Every key is checked, since a later one could switch the part back to another
                // look halfway through.
                for (const auto& key : tracks->sprite) {
                    if (key.text.rfind(folder, 0) != 0) {
                        problems.push_back(std::string(figure.name) + " " + name + ": " + key.text);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(FigureRigsTest, FrameFoldersHoldTheirFramesAtOneSize) {
    ASSERT_EQ(FigureNames::FrameFolders().size(),
              FigureNames::CHARACTER_THEMES.size() + FigureNames::DRAGON_THEMES.size());
    for (const auto& folder : FigureNames::FrameFolders()) {
        std::set<std::string> expected;
        int firstW = 0, firstH = 0;
        for (int i = 0; i < folder.frames; ++i) {
            const std::string sprite = FigureNames::FrameSpriteOf(folder, i);
            expected.insert(SpriteFile(sprite));
            // Zeroed for each frame, so a file whose size can't be read does not inherit the size
            // of the frame before it.
            int w = 0, h = 0;
            EXPECT_TRUE(DrawsSomething(SpriteFile(sprite), &w, &h)) << sprite;
            if (i == 0) {
                firstW = w;
                firstH = h;
            }
            // Frames shown in turn in one image must line up, so they share one size.
            EXPECT_EQ(w, firstW) << sprite;
            EXPECT_EQ(h, firstH) << sprite;
        }
        EXPECT_GE(folder.frames, 2) << folder.folder;
        // The screens load every sprite of the folder: a stray file would become a frame.
        for (const auto& item : fs::directory_iterator(ASSETS + "/Sprites/" + std::string(folder.folder))) {
            // Compared as plain text without normalising, so a frame's sprite name has to begin
            // with the folder exactly as it is spelled here.
            EXPECT_TRUE(expected.count(item.path().string())) << "stray frame " << item.path();
        }
    }
}

}  // namespace
