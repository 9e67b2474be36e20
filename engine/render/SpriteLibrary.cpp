/*
 * Hands out one shared SpriteAsset per name, building it on the first Load and answering from the
 * cache afterwards. Density, pivot and border come from sprites.json, read once on first need, or
 * from SetMeta. A name without a file gets a cached placeholder asset, so callers of Load need no
 * null check. Dropping rasters leaves the cached assets in place, while Clear forgets assets and
 * metas together.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL_image.h>

#include <map>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

const std::vector<std::string> SPRITE_EXTENSIONS = {".svg", ".png"};
constexpr const char* META_RESOURCE = "Sprites/sprites";

struct LibraryState {
    std::map<std::string, SpritePtr, std::less<>> assets;
    std::map<std::string, SpriteMeta, std::less<>> metas;
    std::set<std::string, std::less<>> reported;
    bool metaFileRead = false;
    SpritePtr placeholder;
};

LibraryState& S() {
    static LibraryState state;
    return state;
}

bool ReadVec2(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// The optional sprites.json beside the pictures: borders, pivots and densities by name.
void ReadMetaFile() {
    if (S().metaFileRead) return;
    // Set before reading, so a missing or malformed file is not tried again until Clear resets the
    // flag.
    S().metaFileRead = true;
    auto path = Resources::ResolvePath(META_RESOURCE, {".json"});
    if (!path) return;
    auto text = Resources::LoadText(META_RESOURCE);
    if (!text) return;
    // With exceptions off, a syntax error yields a discarded value, which the is_object test below
    // turns away.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("Sprites: sprites.json is not a JSON object; sprite borders and pivots use defaults");
        return;
    }
    for (auto& [name, entry] : doc.items()) {
        if (!entry.is_object()) continue;
        SpriteMeta meta;
        if (auto it = entry.find("pixelsPerUnit"); it != entry.end() && it->is_number() && it->get<float>() > 0.0f) {
            meta.pixelsPerUnit = it->get<float>();
        }
        // ReadVec2 writes only after every check has passed, so a bad pivot keeps the default 0.5,
        // 0.5 and the entry's other fields still count.
        if (auto it = entry.find("pivot"); it != entry.end() && !ReadVec2(*it, meta.pivot)) {
            Log::Warning("Sprites: bad pivot of \"" + name + "\" in sprites.json");
        }
        if (auto it = entry.find("border"); it != entry.end()) {
            const auto& b = *it;
            if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() && b[2].is_number() &&
                b[3].is_number()) {
                meta.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
            } else {
                Log::Warning("Sprites: bad border of \"" + name + "\" in sprites.json");
            }
        }
        S().metas.emplace(name, meta);
    }
}

}  // namespace

// Kept apart from the named assets, so every caller shares this one pointer, and it survives
// Clear.
SpritePtr SpriteLibrary::Placeholder() {
    if (!S().placeholder) S().placeholder = std::make_shared<SpriteAsset>("Placeholder", "", SpriteMeta{}, false, Vec2{});
    return S().placeholder;
}

SpriteMeta SpriteLibrary::MetaOf(std::string_view name) {
    ReadMetaFile();
    auto it = S().metas.find(name);
    return it != S().metas.end() ? it->second : SpriteMeta{};
}

void SpriteLibrary::SetMeta(std::string_view name, const SpriteMeta& meta) {
    ReadMetaFile();
    S().metas[std::string(name)] = meta;
    // An asset copies its meta when built, so the cached one is dropped and the next Load builds
    // another. A SpritePtr already held keeps the old meta and does not compare equal to the new
    // asset.
    if (auto it = S().assets.find(name); it != S().assets.end()) S().assets.erase(it);
}

bool SpriteLibrary::Exists(std::string_view name) {
    return !name.empty() &&
           Resources::ResolvePath(std::string(SPRITES_FOLDER) + "/" + std::string(name), SPRITE_EXTENSIONS).has_value();
}

SpritePtr SpriteLibrary::Load(std::string_view name) {
    if (auto it = S().assets.find(name); it != S().assets.end()) return it->second;
    auto path = name.empty() ? std::nullopt
                             : Resources::ResolvePath(std::string(SPRITES_FOLDER) + "/" + std::string(name),
                                                      SPRITE_EXTENSIONS);
    if (!path) {
        // The cached placeholder already stops repeats in normal use. This set matters once
        // SetMeta has erased that asset: the next Load comes here again but does not warn twice.
        if (S().reported.emplace(name).second) {
            Log::Warning("Sprite \"" + std::string(name) + "\" not found; drawing the placeholder");
        }
        // Each missing name gets its own placeholder with its own name and meta. As it is cached,
        // a file added later is not noticed until Clear or SetMeta drops it.
        SpritePtr placeholder = std::make_shared<SpriteAsset>(std::string(name), "", MetaOf(name), false, Vec2{});
        S().assets.emplace(std::string(name), placeholder);
        return placeholder;
    }
    const std::string file = path->string();
    const bool vector = path->extension() == ".svg";
    // Measured here so that designSize() is known before anything is rasterised; the decoded PNG
    // serves only for its width and height and is freed at once.
    Vec2 design;
    if (vector) {
        int w = 0, h = 0;
        if (TextureCache::SvgDesignSize(file, w, h)) design = {static_cast<float>(w), static_cast<float>(h)};
    } else if (SDL_Surface* png = IMG_Load(file.c_str())) {
        design = {static_cast<float>(png->w), static_cast<float>(png->h)};
        SDL_FreeSurface(png);
    }
    SpritePtr asset = std::make_shared<SpriteAsset>(std::string(name), file, MetaOf(name), vector, design);
    S().assets.emplace(std::string(name), asset);
    return asset;
}

// The result is not cached: each call makes a new asset, which lives only as long as its holders
// keep it.
SpritePtr SpriteLibrary::FromSprite(Sprite sprite) { return std::make_shared<SpriteAsset>(std::move(sprite)); }

namespace {
uint64_t rasterEpoch = 1;
}  // namespace

uint64_t SpriteLibrary::RasterEpoch() { return rasterEpoch; }

void SpriteLibrary::ReleaseRasters() {
    // An epoch that differs from one noted earlier means that rasters may have been dropped since,
    // so sprite references taken from At() before then must be fetched again.
    ++rasterEpoch;
    for (auto& [name, asset] : S().assets) asset->ForgetRasters();
    if (S().placeholder) S().placeholder->ForgetRasters();
}

void SpriteLibrary::ReleaseUnusedRasters() {
    ++rasterEpoch;
    for (auto& [name, asset] : S().assets) {
        // A count of 1 is the library's own pointer, so nobody else holds the asset. Only its
        // rasters go; the asset stays cached, and a later Load returns the same pointer and
        // rasterises on demand.
        if (asset.use_count() == 1) asset->ForgetRasters();
    }
}

void SpriteLibrary::Clear() {
    // Must come before the erase: assets still held elsewhere outlive it, and afterwards the
    // library could no longer reach them to drop their rasters.
    ReleaseRasters();
    S().assets.clear();
    S().metas.clear();
    S().reported.clear();
    // The next lookup reads sprites.json again; metas given through SetMeta are gone and must be
    // set anew.
    S().metaFileRead = false;
}

}  // namespace engine
