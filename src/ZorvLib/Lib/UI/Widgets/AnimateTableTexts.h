#pragma once
// A typewriter that cycles through rows of the text table: it types a row's text in, holds it 2.5 s, erases it in
// 0.5 s and goes on with the next row, in the current language, on game time. Texts are cut on whole characters
// (code points), never inside a multi-byte character.
#include <string>
#include <vector>

#include "ZorvLib/Lib/Localization/ZorvText.h"

class AnimateTableTexts : public ZorvText {
public:
    static constexpr float START_DELAY = 0.5f;
    static constexpr float HOLD_SECONDS = 2.5f;
    static constexpr float ERASE_SECONDS = 0.5f;
    /// Typing takes length / CHARS_PER_SECOND seconds, at most MAX_TYPE_SECONDS, plus TYPE_EXTRA_SECONDS.
    static constexpr float CHARS_PER_SECOND = 10.0f;
    static constexpr float MAX_TYPE_SECONDS = 1.5f;
    static constexpr float TYPE_EXTRA_SECONDS = 0.5f;

    /// Row-id names of the texts.
    std::vector<std::string> rowIds;
    int selectedIndex = 0;

    /// The first `n` characters of `value` (all of it when shorter); empty for n <= 0.
    static std::string Prefix(const std::string& value, int n);
    /// Seconds the typing of a text of `length` characters takes.
    static float TypeSeconds(int length);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TypeRow();
    void TypedIn();
    void EraseRow();
    void Erased();
    void TweenLength(const std::string& value, int to, float time, void (AnimateTableTexts::*next)());
};
