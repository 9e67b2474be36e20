/*
 * Finds font files by name, reads them into memory and opens them per size and style through
 * SDL_ttf. A request goes through Resolve, which swaps a missing name for the default font, then
 * Get, which looks in its caches before it calls File and opens a handle. FontFor and FaceFor
 * choose among fonts by asking HasGlyph, which itself opens a font through Get. Found and missing
 * names are both cached until a new folder or alias clears those caches.
 */
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kSystemDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSystemDroid = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kSystemNanum = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr size_t kMaxFontFileBytes = 64u * 1024u * 1024u;
constexpr int kGlyphQuerySize = 16;

// Font names come from scene data and settings: they must not walk out of the font folders.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

std::string FontLibrary::DefaultFontsDir() {
#ifdef PLINKORY_ASSETS_DIR
    return std::string(PLINKORY_ASSETS_DIR) + "/Fonts";
#else
    return "assets/Fonts";
#endif
}

FontLibrary::FontLibrary(const std::string& fontsDir)
    : chain_{kDefaultFont, kUnicodeFont, kKoreanFont} {
    if (TTF_Init() != 0) Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
    if (!fontsDir.empty()) dirs_.push_back(fontsDir);
}

void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
    if (font != nullptr) TTF_CloseFont(font);
}

// Handles must be closed before TTF_Quit shuts the library down, hence the explicit clear. The
// font bytes in files_ go only after this body, when no handle reads them any more.
FontLibrary::~FontLibrary() {
    standIns_.clear();
    fonts_.clear();
    TTF_Quit();
}

// A failed open leaves a null entry in fonts_, so the size of the map would count too many.
size_t FontLibrary::OpenCount() const {
    return static_cast<size_t>(
        std::count_if(fonts_.begin(), fonts_.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

// Names that were missing may be found in the new folder, so cached answers are dropped.
// References returned earlier by Resolve point into resolved_ and must not be used after this
// call; the same goes for SetAlias.
void FontLibrary::AddSearchDirectory(const std::string& dir) {
    if (!dir.empty()) dirs_.push_back(dir);
    resolved_.clear();
    exists_.clear();
}

// An alias is followed once, so an alias to another alias is not resolved further. Folder order
// beats extension order: an .otf in the first folder wins over a .ttf in the second. The system
// files are a last resort for the three built-in names. An empty result means not found.
std::string FontLibrary::FindPath(const std::string& asked) const {
    const auto alias = aliases_.find(asked);
    const std::string& name = alias != aliases_.end() ? alias->second : asked;
    if (!IsSafeName(name)) return {};
    std::error_code ec;
    for (const auto& dir : dirs_) {
        for (const char* ext : {".ttf", ".otf", ".TTF", ".OTF"}) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / (name + ext);
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
        }
    }
    if (name == kDefaultFont && std::filesystem::is_regular_file(kSystemDejaVu, ec)) return kSystemDejaVu;
    if (name == kUnicodeFont && std::filesystem::is_regular_file(kSystemDroid, ec)) return kSystemDroid;
    if (name == kKoreanFont && std::filesystem::is_regular_file(kSystemNanum, ec)) return kSystemNanum;
    return {};
}

void FontLibrary::SetAlias(const std::string& alias, const std::string& fontName) {
    if (!IsSafeName(alias) || !IsSafeName(fontName)) return;
    aliases_[alias] = fontName;
    resolved_.clear();
    exists_.clear();
}

bool FontLibrary::Has(const std::string& name) {
    auto it = exists_.find(name);
    if (it == exists_.end()) it = exists_.emplace(name, !FindPath(name).empty()).first;
    return it->second;
}

// An alias that leads to a file resolves to itself, not to its target, so it gets its own entries
// in files_ and fonts_.
const std::string& FontLibrary::Resolve(const std::string& name) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    std::string result = name;
    if (FindPath(name).empty()) {
        result = kDefaultFont;
        if (reported_.insert(name).second) {
            Log::Warning("Font \"" + name + "\" not found; using " + std::string(kDefaultFont));
        }
    }
    return resolved_.emplace(name, result).first->second;
}

FontLibrary::FontFile* FontLibrary::File(const std::string& resolvedName) {
    FontFile& file = files_[resolvedName];
    if (file.loaded || file.failed) return file.failed ? nullptr : &file;
    file.path = FindPath(resolvedName);
    std::ifstream in(file.path, std::ios::binary);
    if (file.path.empty() || !in) {
        file.failed = true;
        Log::Error("Font file for \"" + resolvedName + "\" cannot be opened");
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<size_t>(std::max<std::streamoff>(0, in.tellg()));
    if (size == 0 || size > kMaxFontFileBytes) {
        file.failed = true;
        Log::Error("Font file " + file.path + " is empty or too large");
        return nullptr;
    }
    in.seekg(0);
    file.bytes.resize(size);
    in.read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(size));
    file.loaded = true;
    return &file;
}

TTF_Font* FontLibrary::Get(const std::string& name, int size, const FontStyle& style) {
    const std::string& resolved = Resolve(name);
    // Clamping comes before the key is built, so sizes 600 and 512 share one handle.
    size = std::clamp(size, kMinSize, kMaxSize);
    const int outline = std::clamp(style.outline, 0, 64);
    const auto key = std::make_tuple(resolved, size, style.bold, style.underline, outline);
    if (auto it = standIns_.find(key); it != standIns_.end()) return it->second;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = nullptr;
    if (FontFile* file = File(resolved)) {
        // The bytes stay owned by the library, so the RWops only borrows them.
        SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
        // The 1 hands the RWops to SDL_ttf, which closes it with the font or when opening fails.
        // The font keeps reading from file->bytes, so that vector must not change while the handle
        // is open.
        font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (font) {
            int flags = TTF_STYLE_NORMAL;
            if (style.bold) flags |= TTF_STYLE_BOLD;
            if (style.underline) flags |= TTF_STYLE_UNDERLINE;
            TTF_SetFontStyle(font, flags);
            TTF_SetFontOutline(font, outline);
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        } else {
            Log::Error("Font \"" + resolved + "\" cannot be opened: " + TTF_GetError());
        }
    }
    // A null is stored too, so a font that failed is not opened again for this key. The recursion
    // below ends after one level, since the default font resolves to itself.
    fonts_[key].reset(font);
    if (!font && resolved != kDefaultFont) {
        TTF_Font* standIn = Get(kDefaultFont, size, style);
        standIns_[key] = standIn;
        return standIn;
    }
    return font;
}

bool FontLibrary::HasGlyph(const std::string& name, char32_t codepoint) {
    const std::string& resolved = Resolve(name);
    auto& known = glyphs_[resolved];
    if (auto it = known.find(codepoint); it != known.end()) return it->second;
    TTF_Font* font = Get(resolved, kGlyphQuerySize);
    const bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
    known[codepoint] = has;
    return has;
}

const std::string& FontLibrary::FontFor(const std::string& name, char32_t codepoint) {
    const std::string& resolved = Resolve(name);
    // Line breaks and other controls are never drawn, so they need no fallback.
    if (codepoint < 0x20 || HasGlyph(resolved, codepoint)) return resolved;
    for (const auto& fallback : chain_) {
        // Has comes first: HasGlyph on a missing fallback would be answered for the default font
        // that Resolve puts in its place.
        if (fallback != resolved && Has(fallback) && HasGlyph(fallback, codepoint)) return fallback;
    }
    return resolved;
}

const std::string& FontLibrary::FaceFor(const std::string& name, Script script,
                                        const std::vector<char32_t>& codepoints) {
    auto covered = [&](const std::string& face) {
        int n = 0;
        for (char32_t cp : codepoints) n += HasGlyph(face, cp) ? 1 : 0;
        return n;
    };
    const int all = static_cast<int>(codepoints.size());
    const std::string& resolved = Resolve(name);
    if (auto pin = pinned_.find(script); pin != pinned_.end() && Has(pin->second) && covered(pin->second) == all) {
        // A bold or italic cut of the pinned family ("DejaVuSans-Bold") is the same typeface: it keeps its weight.
        const bool variant = resolved.size() > pin->second.size() && resolved.rfind(pin->second + "-", 0) == 0;
        // Asked for "DejaVuSans-Bold" with "DejaVuSans" pinned, the name starts with
        // "DejaVuSans-", so the pin is skipped if the bold cut has every letter, and the check
        // below returns that cut. If it lacks even one letter, it gives way to the pin.
        if (!variant || covered(resolved) != all) return pin->second;
    }
    const std::string* best = &resolved;
    int bestCount = covered(resolved);
    if (bestCount == all) return resolved;
    for (const auto& fallback : chain_) {
        if (fallback == resolved || !Has(fallback)) continue;
        const int count = covered(fallback);
        if (count == all) return fallback;
        // The strict comparison keeps the earlier face on a tie: with counts 6, 8 and 8 of 10, the
        // first 8 wins.
        if (count > bestCount) {
            best = &fallback;
            bestCount = count;
        }
    }
    return *best;
}

// A name that fails IsSafeName unpins just as an empty one does. Setting the same face again, or
// removing a pin that is not there, returns early so that laid-out texts are not made stale for
// nothing.
void FontLibrary::SetScriptFace(Script script, const std::string& face) {
    auto it = pinned_.find(script);
    if (face.empty() || !IsSafeName(face)) {
        if (it == pinned_.end()) return;
        pinned_.erase(it);
    } else {
        if (it != pinned_.end() && it->second == face) return;
        pinned_[script] = face;
    }
    ++faceGeneration_;
}

void FontLibrary::SetFallbackChain(std::vector<std::string> chain) {
    chain_.clear();
    for (auto& name : chain) {
        if (IsSafeName(name)) chain_.push_back(std::move(name));
    }
    ++faceGeneration_;
}

int FontLibrary::Measure(const std::string& name, int size, const FontStyle& style, const std::string& text) {
    if (text.empty()) return 0;
    TTF_Font* font = Get(name, size, style);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontLibrary::Ascent(const std::string& name, int size) {
    TTF_Font* font = Get(name, size);
    return font ? TTF_FontAscent(font) : size;
}

int FontLibrary::Descent(const std::string& name, int size) {
    TTF_Font* font = Get(name, size);
    // TTF_FontDescent is negative below the baseline, so -5 becomes 5.
    return font ? -TTF_FontDescent(font) : 0;
}

int FontLibrary::LineSkip(const std::string& name, int size) {
    TTF_Font* font = Get(name, size);
    return font ? TTF_FontLineSkip(font) : size;
}

}  // namespace engine
