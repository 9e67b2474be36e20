#pragma once
// ZorvText: the label component every screen writes through. It wraps the engine::Text of its own object, so that
// code sets, reads, colours, sizes and re-fonts a label in one way, and it remembers the font the label had when
// it was created (`origFont`), to which the label returns in a language that needs no unicode font.
//
// The engine's label draws rich text itself, so where a label of the game was a plain or a rich-text one, here it
// is the same engine::Text: one `text`, one `origFont`.
//
//     auto* label = go->AddComponent<ZorvText>();   // after the engine::Text, or it finds it on first use
//     label->Set("1,250");
//     label->OnTextChanged.Add(this, [this] { Relayout(); });
//
// A label without an engine::Text still raises OnTextChanged on Set; everything else then does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

class ZorvText : public engine::Component {
public:
    ZorvText() = default;

    /// The engine label on the same object, or none.
    engine::Ref<engine::Text> text;
    /// The font the label had when it was created (or when its label was found again).
    std::string origFont;
    /// Raised after every Set.
    engine::Event<> OnTextChanged;

    /// Writes `val` into the label, then raises OnTextChanged.
    virtual void Set(std::string val);
    /// The label's text; "" without a label.
    std::string Get();
    /// Sets the label's font by name; an empty name leaves the font as it is.
    void SetFont(const std::string& font);
    /// The label's font name; "" without a label.
    std::string GetFont();
    void SetColor(engine::Color val);
    void SetFontSize(int size);
    /// Best-fit sizing of the label on or off (its size range stays).
    void SetBestFitForUIText(bool on);
    /// The same: the engine's one label kind does both plain and rich text.
    void SetBestFit(bool on);
    /// The label's best-fit flag; false without a label.
    bool GetBestFit();
    /// The size that best-fit sizing gives the current text, whatever the label's best-fit setting (which is left
    /// as it was); 0 without a label.
    int GetBestFitFontSize();

    /// Subclasses refill or re-font themselves here; nothing in the base.
    virtual void Refresh() {}

protected:
    /// Finds the label and remembers its font.
    void Awake() override;
    /// Finds the label again when none is known yet; false when the object has none.
    bool EnsureText();
    /// The unicode font in a unicode language, the label's own font otherwise; nothing without the text runtime.
    void ApplyLanguageFont();

private:
    void Acquire();
};
