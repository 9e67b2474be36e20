/*
 * Turns a string and its settings into a rendered label and queues it as one textured quad.
 * Setters store a changed value and mark the label dirty; Current renders again only if it is
 * dirty or the scale, box or font faces differ. Layout places that texture on screen, and Draw
 * keeps the resulting quad to submit again while its key holds. Settings are held in canvas units,
 * converted to pixels by ScaledSettings, and measured results are divided by the scale on the way
 * back. Without a Presentation nothing is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/RenderQueue.h"
#include "engine/render/Presentation.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The label colour of a new Text, as in the engine the game was written for.
constexpr Color DEFAULT_TEXT_COLOR{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
constexpr int DEFAULT_FONT_SIZE = 14;

// Rounds to whole pixels and never goes below zero: 14 units at scale 1.5 give 21, while 0.3 at
// scale 1 gives 0. Callers that need at least one pixel clamp again.
int Px(float canvasUnits, float scale) { return std::max(0, static_cast<int>(std::lround(canvasUnits * scale))); }

}  // namespace

Text::Text() {
    color_ = DEFAULT_TEXT_COLOR;
    settings_.size = DEFAULT_FONT_SIZE;
    settings_.color = color_;
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Text::SetFont(std::string name) {
    if (name == settings_.font) return;
    settings_.font = std::move(name);
    MarkDirty();
}

void Text::SetFontSize(int size) {
    // Clamping comes before the comparison, so asking for 600 twice stores 512 once and the second
    // call does no work.
    size = std::clamp(size, 1, 512);
    if (size == settings_.size) return;
    settings_.size = size;
    MarkDirty();
}

void Text::SetAlignment(TextAnchor anchor) {
    if (anchor == settings_.alignment) return;
    settings_.alignment = anchor;
    MarkDirty();
}

void Text::SetSupportRichText(bool on) {
    if (on == settings_.richText) return;
    settings_.richText = on;
    MarkDirty();
}

void Text::SetWordWrap(bool on) {
    if (on == settings_.wrap) return;
    settings_.wrap = on;
    MarkDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == settings_.lineSpacing) return;
    settings_.lineSpacing = spacing;
    MarkDirty();
}

void Text::SetOutline(float width, Color color) {
    width = std::max(0.0f, width);
    if (width == outlineWidth_ && color == settings_.outlineColor) return;
    outlineWidth_ = width;
    settings_.outlineColor = color;
    MarkDirty();
}

void Text::SetUnderlay(Color color, Vec2 offset, float dilate) {
    if (color == settings_.underlayColor && offset == underlayOffset_ && dilate == underlayDilate_) return;
    settings_.underlayColor = color;
    underlayOffset_ = offset;
    underlayDilate_ = std::max(0.0f, dilate);
    MarkDirty();
}

void Text::SetBestFit(bool on, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    // Lifts the maximum to the minimum so the range is never empty: (30, 20) becomes 30 to 30.
    maxSize = std::max(minSize, maxSize);
    if (on == settings_.bestFit && minSize == settings_.minSize && maxSize == settings_.maxSize) return;
    settings_.bestFit = on;
    settings_.minSize = minSize;
    settings_.maxSize = maxSize;
    MarkDirty();
}

void Text::SetBestFit(bool on) { SetBestFit(on, settings_.minSize, settings_.maxSize); }

void Text::OnColorChanged() {
    // Alpha is a tint of the same texture; only the opaque part needs new pixels.
    const Color& had = settings_.color;
    // Compares with the colour last stored in settings_, so it must run before that is
    // overwritten. An alpha change skips the re-render but still reaches the quad, because Draw's
    // key holds color_.
    if (had.r != color_.r || had.g != color_.g || had.b != color_.b) MarkDirty();
    settings_.color = color_;
}

// Only marks the label; the rendering happens at the next Current call, made by Draw, LinkAt or
// fontSizeUsedForBestFit.
void Text::Rebuild() { MarkDirty(); }

TextSettings Text::ScaledSettings(float scale, Vec2 boxSize) const {
    TextSettings s = settings_;
    s.color = color_;
    s.size = std::max(1, Px(static_cast<float>(settings_.size), scale));
    s.minSize = std::max(1, Px(static_cast<float>(settings_.minSize), scale));
    s.maxSize = std::max(s.minSize, Px(static_cast<float>(settings_.maxSize), scale));
    s.outlineWidth = outlineWidth_ > 0.0f ? std::max(1, Px(outlineWidth_, scale)) : 0;
    s.underlayOffset = {underlayOffset_.x * scale, underlayOffset_.y * scale};
    s.underlayDilate = Px(underlayDilate_, scale);
    s.boxWidth = std::max(0.0f, boxSize.x * scale);
    s.boxHeight = std::max(0.0f, boxSize.y * scale);
    return s;
}

// Climbs while the parent is a RectTransform and takes the x scale of the topmost one. The result
// is always positive, with 1 standing in for a zero scale, because callers divide by it.
static float CanvasScaleOf(const Text& t) {
    // The root canvas's scale factor as the UI's world scale carries it.
    const RectTransform* rt = t.rectTransform();
    if (rt == nullptr) return 1.0f;
    const Transform* root = rt;
    while (root->parent() != nullptr && dynamic_cast<const RectTransform*>(root->parent()) != nullptr) root = root->parent();
    const float s = std::fabs(root->localScale().x);
    return s > 0.0f ? s : 1.0f;
}

const RenderedText* Text::Current(float scale, Vec2 boxSize) {
    Presentation* p = Presentation::Get();
    if (p == nullptr) return nullptr;
    const uint64_t faces = p->fonts().FaceGeneration();
    // All inputs of the last render must match exactly. The face generation is among them, so a
    // change in the font library renders the label again even though no setter was called.
    if (!dirty_ && rendered_ && scale == renderedScale_ && boxSize == renderedBox_ && faces == renderedFaces_) {
        return rendered_.get();
    }
    TextRenderer& renderer = p->text();
    const uint64_t before = renderer.RasterisationCount();
    rendered_ = renderer.Render(text_, ScaledSettings(scale, boxSize));
    // Counts only if the renderer's own counter moved, so a Render call that rasterised nothing is
    // not charged to this label.
    if (renderer.RasterisationCount() > before) ++rasterisations_;
    dirty_ = false;
    renderedScale_ = scale;
    renderedBox_ = boxSize;
    renderedFaces_ = faces;
    return rendered_.get();
}

int Text::fontSizeUsedForBestFit() {
    const RectTransform* rt = rectTransform();
    const float scale = CanvasScaleOf(*this);
    if (rt == nullptr) return settings_.size;
    const Rect r = rt->rect();
    const RenderedText* text = Current(scale, {r.width, r.height});
    if (text == nullptr) return settings_.size;
    // The chosen size comes back in pixels: 72 at scale 1.5 is reported as 48 canvas units.
    return std::max(1, static_cast<int>(std::lround(text->fontSize / scale)));
}

float Text::preferredWidth() {
    Presentation* p = Presentation::Get();
    if (p == nullptr) return 0.0f;
    const float scale = CanvasScaleOf(*this);
    TextSettings s = ScaledSettings(scale, {0.0f, 0.0f});
    // Best fit and wrapping both depend on the box, which is zero here, so they are turned off to
    // measure the text at its set size. Only a layout is made; the kept render is untouched.
    s.bestFit = false;
    s.wrap = false;
    return p->text().Layout(text_, s).contentWidth / scale;
}

float Text::preferredHeight() {
    Presentation* p = Presentation::Get();
    const RectTransform* rt = rectTransform();
    if (p == nullptr || rt == nullptr) return 0.0f;
    const float scale = CanvasScaleOf(*this);
    // The height depends on the rect's current width when word wrap is on, so the width must be
    // set before asking. The zero box height plays no part in fitting, as best fit is off.
    TextSettings s = ScaledSettings(scale, {rt->rect().width, 0.0f});
    s.bestFit = false;
    return p->text().Layout(text_, s).contentHeight / scale;
}

std::string Text::LinkAt(Vec2 screenPoint) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    const float scale = CanvasScaleOf(*this);
    const Rect r = rt->rect();
    const RenderedText* text = Current(scale, {r.width, r.height});
    if (text == nullptr) return {};
    const Vec3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    // Converts from the rect's space, y up, to box pixels measured from the top left, y down. For
    // a rect at (-100, -50) sized 200 by 100 and scale 2, the local point (0, 25) becomes (200,
    // 50).
    const Vec2 box{(local.x - r.x) * scale, (r.y + r.height - local.y) * scale};
    return text->layout.LinkAt(box);
}

bool Text::Layout(const UiDrawContext& context, ScreenQuadDraw& q) {
    Rect rect;
    float rotation = 0.0f;
    Vec2 pivot;
    if (!RenderRect(context, rect, rotation, pivot)) return false;
    // The three alphas multiply, so 0.5, 0.5 and 1 give 0.25. The label's own red, green and blue
    // are left out of the tint because they are already in the texture.
    const float alpha = color_.a * tint_.a * context.alpha;
    const Color tint{tint_.r, tint_.g, tint_.b, alpha};
    // Leaves before Current is called, so an invisible or empty label costs no rasterisation.
    if (alpha <= 0.0f || text_.empty()) return false;
    const RectTransform* rt = rectTransform();
    const Rect local = rt->rect();
    const float scale = context.scaleFactor;
    const RenderedText* text = Current(scale, {local.width, local.height});
    if (text == nullptr || !text->texture) return false;
    // The label is rasterised for the layout; an animated scale or a rotation stretches the texture instead.
    const float rx = local.width > 0.0f ? rect.width / (local.width * scale) : 1.0f;
    // The ratio of drawn size to rasterised size: a rect 100 units high at scale 2 is rasterised
    // for 200 pixels, and drawn 220 pixels high it gives 1.1.
    const float ry = local.height > 0.0f ? rect.height / (local.height * scale) : 1.0f;
    const Rect& b = text->bounds;
    const Rect dst{rect.x + b.x * rx, rect.y + b.y * ry, b.width * rx, b.height * ry};
    if (dst.width <= 0.0f || dst.height <= 0.0f) return false;
    q.texture = text->texture.get();
    q.dst = dst;
    q.color = tint;
    q.layer = context.layer;
    q.order = context.order;
    q.clip = context.clip;
    // Rotation and pivot are written only for a turned or stretched label; scale differences under
    // a thousandth count as none.
    if (!(rotation == 0.0f && std::fabs(rx - 1.0f) < 1e-3f && std::fabs(ry - 1.0f) < 1e-3f)) {
        q.rotation = rotation;
        const float px = rect.x + pivot.x * rect.width;
        const float py = rect.y + pivot.y * rect.height;
        // The quad covers the text's bounds, not the whole rect, so the pivot is restated as a
        // fraction of the quad. With the pivot at x 200 and a quad starting at 150, 50 wide, it is
        // 1, the right edge.
        q.pivot = {(px - dst.x) / dst.width, (py - dst.y) / dst.height};
    }
    return true;
}

void Text::Draw(UiDrawContext& context) {
    Presentation* p = Presentation::Get();
    DrawKey key;
    // Only a label laid out already, and still good for its settings, can be queued again as it was.
    key.rendered = dirty_ ? nullptr : rendered_.get();
    key.faces = p != nullptr ? p->fonts().FaceGeneration() : 0;
    key.color = color_;
    key.tint = tint_;
    key.pass = UiPassKey::Of(context);
    // The kept quad is reused only if the label has a current render, the rect has not moved since
    // the quad's tick, and colour, tint, faces and pass are the same.
    if (key.rendered == nullptr || !kept_.valid || context.movedAt > kept_.tick || !(key == kept_.key)) {
        // Starts from a default quad, since Layout does not always write rotation and pivot and
        // old values would otherwise remain.
        kept_.quad = ScreenQuadDraw{};
        kept_.shows = Layout(context, kept_.quad);
        kept_.tick = Transform::PoseTick();
        // Laying out may have rendered the label: the key names what this draw used.
        key.rendered = dirty_ ? nullptr : rendered_.get();
        kept_.key = std::move(key);
        // If Layout left before rendering, as for new text under zero alpha, nothing is kept and
        // the next Draw tries again.
        kept_.valid = kept_.key.rendered != nullptr;
        // What its canvas kept may be older than this.
        NoteChanged();
    }
    // A kept result can also be that nothing shows, so a rendered label faded to zero alpha skips
    // Layout on later draws too.
    if (!kept_.shows) return;
    context.queue->SubmitQuad(kept_.quad);
    ++context.submitted;
}

}  // namespace engine
