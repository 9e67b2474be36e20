/*
 * Parses the label when enabled and tweens its text from 0 to that number.
 */
#include "ZorvLib/Lib/Tween/TweenNumber.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

float TweenNumber::GetTweenTime(long long value) {
    // 7000 gives 1 s, raised to 2; 21000 gives 3 s; 70000 gives 10 s, cut to 4.
    return std::clamp(static_cast<float>(value) / VALUE_PER_SECOND, MIN_TIME, MAX_TIME);
}

void TweenNumber::OnEnable() {
    engine::Ref<engine::Text> label = GetComponent<engine::Text>();
    if (!label) return;
    const std::string& shown = label->text();
    long long number = 0;
    const char* first = shown.data();
    const char* last = first + shown.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The whole text must parse, so "1,200" or "50 pts" is left alone.
    if (error != std::errc() || end != last || number <= 0) return;
    engine::Tween::CancelAll(gameObject());
    engine::Tween::Value(gameObject(), 0.0f, static_cast<float>(number), GetTweenTime(number), [label](float v) {
        if (label) label->SetText(std::to_string(static_cast<long long>(v)));
    });
}
