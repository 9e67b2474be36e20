#pragma once
// TrueType fonts by name, opened at pixel sizes on demand and kept open.
// A name resolves to <dir>/<name>.ttf in the font folders (assets/Fonts first); the two house fallbacks
// "DejaVuSans" (Latin, Cyrillic, Greek) and "DroidSansFallbackFull" (Chinese, Japanese, Korean) also resolve
// to the system's Debian font files. A glyph the chosen font lacks is drawn with the first fallback that has it.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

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

    /// Whether a font file of this name exists.
    bool Has(const std::string& name);
    /// The name actually used for `name`: itself when it exists, else the default font (logged once).
    const std::string& Resolve(const std::string& name);
    /// The font at `size` pixels with `style`; null only when not even the default font can be opened.
    TTF_Font* Get(const std::string& name, int size, const FontStyle& style = {});
    /// Whether the (resolved) font has a glyph for the code point.
    bool HasGlyph(const std::string& name, char32_t codepoint);
    /// Which font draws `codepoint` when `name` is asked for: `name`, else the default font, else the unicode
    /// font, the first that has the glyph; `name` (resolved) when none has it.
    const std::string& FontFor(const std::string& name, char32_t codepoint);
    /// Width in pixels of UTF-8 `text` drawn in one font.
    int Measure(const std::string& name, int size, const FontStyle& style, const std::string& text);
    /// Vertical metrics in pixels.
    int Ascent(const std::string& name, int size);
    int Descent(const std::string& name, int size);  ///< positive below the baseline
    int LineSkip(const std::string& name, int size);
    /// Fonts opened so far (all sizes and styles).
    size_t OpenCount() const { return fonts_.size(); }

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
    std::map<std::string, FontFile> files_;
    std::map<std::string, std::string> resolved_;
    std::map<std::tuple<std::string, int, bool, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, std::unordered_map<char32_t, bool>> glyphs_;
    std::set<std::string> reported_;
};

}  // namespace engine
