#pragma once
// Gives its label a bold outline in English and a thin one in every other language, whose scripts (CJK, Cyrillic)
// clog under a thick one. Widths are fractions of OUTLINE_UNIT canvas units: 0.5 in English, maxBorderRadius else.
#include "engine/core/Component.h"

namespace Subscriptions {

class RichTextOutlineChanger : public engine::Component {
public:
    static constexpr float ENGLISH_WIDTH = 0.5f;
    /// Canvas units of a full outline width (1.0); an English outline is then the titles' 5 units.
    static constexpr float OUTLINE_UNIT = 10.0f;

    float maxBorderRadius = 0.15f;

    /// The outline for the current language.
    void Apply();

protected:
    void Awake() override { Apply(); }
};

}  // namespace Subscriptions
