#pragma once
// engine::Text: a label in its RectTransform's rect, drawn with engine/text (font fallback for any script,
// the rich-text tags color, b, u, br and link, outline, underlay, best fit). Sizes are canvas units; the label
// is rasterised at canvas units × the canvas scale factor, and only when its text, font, size, colour (the
// opaque part: alpha is a tint), style, box size or scale changed. Nothing is rasterised for an unchanged label.
//
//     auto* t = go->AddComponent<engine::Text>();
//     t->SetText("Level <color=#FFD700>12</color>");
//     t->SetFontSize(48);
//     t->SetAlignment(engine::TextAnchor::MiddleCenter);
//     t->SetBestFit(true, 20, 48);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/RenderQueue.h"
#include "engine/ui/Graphic.h"
#include "engine/text/TextSettings.h"

namespace engine {

struct RenderedText;
struct TextLayoutResult;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// Font resource name ("DejaVuSans", a file under assets/Fonts); unknown names fall back (logged once).
    const std::string& font() const { return settings_.font; }
    void SetFont(std::string name);
    /// Canvas units (the size used when best fit is off).
    int fontSize() const { return settings_.size; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool on);
    /// Break lines at the rect's width (off: one line per explicit break, overflowing sideways).
    bool wordWrap() const { return settings_.wrap; }
    void SetWordWrap(bool on);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);

    /// Outline of `width` canvas units (0 = none) in `color`.
    void SetOutline(float width, Color color);
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return settings_.outlineColor; }
    /// A copy of the glyphs under the text, offset by `offset` canvas units (x right, y down); alpha 0 = none.
    void SetUnderlay(Color color, Vec2 offset = {2.0f, 2.0f}, float dilate = 0.0f);
    Color underlayColor() const { return settings_.underlayColor; }

    /// Best fit: the largest size in [minSize, maxSize] at which the text fits the rect.
    bool bestFit() const { return settings_.bestFit; }
    void SetBestFit(bool on, int minSize, int maxSize);
    void SetBestFit(bool on);
    int bestFitMinSize() const { return settings_.minSize; }
    int bestFitMaxSize() const { return settings_.maxSize; }
    /// The size best fit chose (canvas units), laying out now if needed; the font size without best fit.
    int fontSizeUsedForBestFit();

    /// Width and height the text needs at its size without wrapping limits (canvas units).
    float preferredWidth();
    float preferredHeight();
    /// Id of the <link> under a screen point (pixels, origin bottom-left), empty when none.
    std::string LinkAt(Vec2 screenPoint);

    /// Lays out again now even if nothing seems changed (after changing the rect within the frame).
    void Rebuild();
    /// Rasterisations this label caused so far (tests and benchmarks).
    int rasterisationCount() const { return rasterisations_; }

    void Draw(UiDrawContext& context) override;

protected:
    void OnColorChanged() override;

private:
    /// The settings in render pixels for a canvas scale factor and rect size.
    TextSettings ScaledSettings(float scale, Vec2 boxSize) const;
    const RenderedText* Current(float scale, Vec2 boxSize);
    void MarkDirty() {
        dirty_ = true;
        NoteChanged();
    }

    std::string text_;
    TextSettings settings_;
    float outlineWidth_ = 0.0f;
    Vec2 underlayOffset_{2.0f, 2.0f};
    float underlayDilate_ = 0.0f;
    bool dirty_ = true;
    float renderedScale_ = 0.0f;
    Vec2 renderedBox_;
    uint64_t renderedFaces_ = 0;
    std::shared_ptr<const RenderedText> rendered_;
    int rasterisations_ = 0;

    // Everything a draw is made from besides the rect's place, which the canvas pass vouches for.
    struct DrawKey {
        const RenderedText* rendered = nullptr;
        uint64_t faces = 0;
        Color color, tint;
        UiPassKey pass;
        bool operator==(const DrawKey&) const = default;
    };
    /// Works out the quad to queue; false when nothing shows.
    bool Layout(const UiDrawContext& context, ScreenQuadDraw& q);
    // What the last Draw queued: a still label queues it again as it was.
    struct KeptDraw {
        bool valid = false;
        bool shows = false;
        uint64_t tick = 0;  // Transform::PoseTick() when it was made
        DrawKey key;
        ScreenQuadDraw quad;
    };
    KeptDraw kept_;
};

}  // namespace engine
