/*
 * Runs the typewriter as a chain in which each step starts the next: TypeRow types, TypedIn holds,
 * EraseRow erases, and Erased advances the index and calls TypeRow again. The callbacks hold a Ref
 * and test it, so one that fires after the component is gone does nothing.
 */
#include "ZorvLib/Lib/UI/Widgets/AnimateTableTexts.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

std::string AnimateTableTexts::Prefix(const std::string& value, int n) {
    if (n <= 0) return {};
    return engine::Utf8::Substring(value, 0, static_cast<size_t>(n));
}

// Eight characters take 0.8 + 0.5 = 1.3 s; forty would need 4 s, so they are capped at 1.5 + 0.5 =
// 2 s.
float AnimateTableTexts::TypeSeconds(int length) {
    return std::min(static_cast<float>(length) / CHARS_PER_SECOND, MAX_TYPE_SECONDS) + TYPE_EXTRA_SECONDS;
}

void AnimateTableTexts::OnEnable() {
    Set("");
    selectedIndex = 0;
    engine::Ref<AnimateTableTexts> self = this;
    engine::Tween::DelayedCall(gameObject(), START_DELAY, [self] {
        if (self) self->TypeRow();
    });
}

void AnimateTableTexts::OnDisable() { engine::Tween::CancelAll(gameObject()); }

void AnimateTableTexts::TypeRow() {
    if (rowIds.empty()) return;
    // Both the list and the index are public, so the index is brought back into range before it is
    // used.
    selectedIndex = std::clamp(selectedIndex, 0, static_cast<int>(rowIds.size()) - 1);
    const std::string s = TextStrings::Get(rowIds[selectedIndex]);
    const int length = static_cast<int>(engine::Utf8::Length(s));
    TweenLength(s, length, TypeSeconds(length), &AnimateTableTexts::TypedIn);
}

void AnimateTableTexts::TypedIn() {
    engine::Ref<AnimateTableTexts> self = this;
    engine::Tween::DelayedCall(gameObject(), HOLD_SECONDS, [self] {
        if (self) self->EraseRow();
    });
}

void AnimateTableTexts::EraseRow() {
    // Erasing cuts the text on the label rather than the table row, so a language change during
    // the hold can't swap the words.
    TweenLength(Get(), 0, ERASE_SECONDS, &AnimateTableTexts::Erased);
}

void AnimateTableTexts::Erased() {
    if (rowIds.empty()) return;
    selectedIndex = (selectedIndex + 1) % static_cast<int>(rowIds.size());
    TypeRow();
}

void AnimateTableTexts::TweenLength(const std::string& value, int to, float time, void (AnimateTableTexts::*next)()) {
    engine::Ref<AnimateTableTexts> self = this;
    const auto from = static_cast<float>(engine::Utf8::Length(Get()));
    const int available = static_cast<int>(engine::Utf8::Length(value));
    // The tweened value is a character count; the lambda copies `value` because the caller's
    // string is gone before the tween ends.
    engine::Tween::Value(gameObject(), from, static_cast<float>(to), time,
                         [self, value, available](float v) {
                             if (!self) return;
                             // Truncation reveals a character only once the count reaches it: 3.9
                             // still shows three.
                             const int n = static_cast<int>(v);
                             if (n <= 0) {
                                 self->Set("");
                             } else if (available >= n) {
                                 self->Set(Prefix(value, n));
                             }
                         })
        .OnComplete([self, next] {
            if (self) (self.get()->*next)();
        });
}
