#pragma once
// TrueType fonts by name, opened at pixel sizes on demand and kept open.
// A name resolves to <dir>/<name>.ttf (or .otf) in the font folders (assets/Fonts first); the house fallbacks
// also resolve to the system's Debian font files: "DejaVuSans" (Latin, Cyrillic, Greek), "DroidSansFallbackFull"
// (Chinese, Japanese; it has no Hangul) and "NanumSquareRoundB" (Korean). A glyph the chosen font lacks is
// drawn with the first font of the fallback chain that has it; a script is drawn in one face per text (FaceFor).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/text/Script.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Rendering flags that need their own opened font.
struct FontStyle {
    bool bold = false;
    bool underline = false;
    int outline = 0;  ///< outline thickness in pixels (0 = none)
};

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";
    static constexpr const char* kUnicodeFont = "DroidSansFallbackFull";
    static constexpr const char* kKoreanFont = "NanumSquareRoundB";
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;

    /// `fontsDir` is searched first (default: the assets' Fonts folder).
    explicit FontLibrary(const std::string& fontsDir = DefaultFontsDir());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static std::string DefaultFontsDir();
    /// Another folder to look in, after the ones added before.
    void AddSearchDirectory(const std::string& dir);
    /// Lets a house font name ("handlee") stand for a font file's name ("ComicNeue-Bold").
    void SetAlias(const std::string& alias, const std::string& fontName);

    /// Whether a font file of this name exists.
    bool Has(const std::string& name);
    /// The name actually used for `name`: itself when it exists, else the default font (logged once).
    const std::string& Resolve(const std::string& name);
    /// The font at `size` pixels with `style`; null only when not even the default font can be opened.
    TTF_Font* Get(const std::string& name, int size, const FontStyle& style = {});
    /// Whether the (resolved) font has a glyph for the code point.
    bool HasGlyph(const std::string& name, char32_t codepoint);
    /// Which font draws `codepoint` when `name` is asked for: `name` when it has the glyph, else the first
    /// font of the fallback chain that has it, else `name` (resolved).
    const std::string& FontFor(const std::string& name, char32_t codepoint);
    /// Fonts tried, in order, for glyphs the asked-for font lacks. Default: DejaVuSans, DroidSansFallbackFull,
    /// NanumSquareRoundB.
    void SetFallbackChain(std::vector<std::string> chain);
    const std::vector<std::string>& FallbackChain() const { return chain_; }
    /// The one face that draws the letters `codepoints` of `script` when `name` is asked for, so that no word
    /// mixes two fonts: the face pinned for the script when it has them all (a bold or italic cut of it asked for
    /// by name, "DejaVuSans-Bold", keeps its weight); else `name` when it has them all;
    /// else the first font of the chain that has them all; else, of these, the one that has the most.
    const std::string& FaceFor(const std::string& name, Script script, const std::vector<char32_t>& codepoints);
    /// Pins `script` to `face` in every text, whatever font the label asks for: a language's own script then
    /// shows in one face on a whole screen. An empty name unpins.
    void SetScriptFace(Script script, const std::string& face);
    /// Bumped whenever a pin changes: texts laid out before are stale.
    uint64_t FaceGeneration() const { return faceGeneration_; }
    /// Width in pixels of UTF-8 `text` drawn in one font.
    int Measure(const std::string& name, int size, const FontStyle& style, const std::string& text);
    /// Vertical metrics in pixels.
    int Ascent(const std::string& name, int size);
    int Descent(const std::string& name, int size);  ///< positive below the baseline
    int LineSkip(const std::string& name, int size);
    /// Fonts opened so far (all sizes and styles); a stand-in for a font that failed to open is not counted.
    size_t OpenCount() const;

private:
    struct FontFile {
        std::string path;
        std::vector<uint8_t> bytes;
        bool loaded = false;
        bool failed = false;
    };
    FontFile* File(const std::string& resolvedName);
    std::string FindPath(const std::string& name) const;

    std::vector<std::string> dirs_;
    std::vector<std::string> chain_;
    std::map<std::string, FontFile> files_;
    std::map<std::string, std::string> resolved_;
    std::map<std::string, std::string> aliases_;
    std::map<std::string, bool> exists_;
    using FontKey = std::tuple<std::string, int, bool, bool, int>;
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    // Each handle has exactly one owner here; a font that failed to open borrows the default font's handle
    // through standIns_, which never closes it.
    std::map<FontKey, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::map<FontKey, TTF_Font*> standIns_;
    std::unordered_map<std::string, std::unordered_map<char32_t, bool>> glyphs_;
    std::set<std::string> reported_;
    std::map<Script, std::string> pinned_;
    uint64_t faceGeneration_ = 0;
};

}  // namespace engine
