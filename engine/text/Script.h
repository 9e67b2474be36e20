#pragma once
// The writing system of a code point, as far as choosing a typeface needs it. A text draws each script in one
// face, so that a word never mixes the letters of two fonts; digits, spaces and punctuation (Common) are shared
// by every script and follow the face of the letters around them.
namespace engine {

enum class Script { Common, Latin, Greek, Cyrillic, Han, Kana, Hangul, Other };

/// The script of `cp`. Letters outside the ranges below are Other (drawn glyph by glyph, as the chain finds them).
constexpr Script ScriptOf(char32_t cp) {
    if (cp < 0x80) return ((cp | 0x20) >= U'a' && (cp | 0x20) <= U'z') ? Script::Latin : Script::Common;
    if (cp < 0xC0) return (cp == 0xAA || cp == 0xBA) ? Script::Latin : Script::Common;
    if (cp <= 0x24F) return (cp == 0xD7 || cp == 0xF7) ? Script::Common : Script::Latin;
    if (cp >= 0x370 && cp <= 0x3FF) return Script::Greek;
    if (cp >= 0x400 && cp <= 0x52F) return Script::Cyrillic;
    if (cp >= 0x1100 && cp <= 0x11FF) return Script::Hangul;
    if (cp >= 0x1C80 && cp <= 0x1C8F) return Script::Cyrillic;
    if (cp >= 0x1E00 && cp <= 0x1EFF) return Script::Latin;
    if (cp >= 0x1F00 && cp <= 0x1FFF) return Script::Greek;
    if (cp >= 0x2000 && cp <= 0x2BFF) return Script::Common;  // punctuation, currency, arrows, shapes
    if (cp >= 0x2DE0 && cp <= 0x2DFF) return Script::Cyrillic;
    if (cp >= 0x3000 && cp <= 0x303F) return Script::Common;  // CJK punctuation
    if (cp >= 0x3040 && cp <= 0x30FF) return cp == 0x30FC ? Script::Common : Script::Kana;
    if (cp >= 0x3130 && cp <= 0x318F) return Script::Hangul;
    if (cp >= 0x31F0 && cp <= 0x31FF) return Script::Kana;
    if (cp >= 0x3400 && cp <= 0x4DBF) return Script::Han;
    if (cp >= 0x4E00 && cp <= 0x9FFF) return Script::Han;
    if (cp >= 0xA640 && cp <= 0xA69F) return Script::Cyrillic;
    if (cp >= 0xAC00 && cp <= 0xD7AF) return Script::Hangul;
    if (cp >= 0xF900 && cp <= 0xFAFF) return Script::Han;
    if (cp >= 0xFF00 && cp <= 0xFFEF) return Script::Common;  // full-width forms
    return Script::Other;
}

}  // namespace engine
