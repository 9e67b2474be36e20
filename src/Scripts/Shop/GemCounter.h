#pragma once
// A label that shows the gems and rolls to each new total: a hundred gems a second, never shorter than half a
// second nor longer than three. A change during a roll rolls from the previous target, not from the number on
// screen.
#include "ZorvLib/Lib/Localization/ZorvText.h"

class GemCounter : public ZorvText {
public:
    static constexpr float GEMS_PER_SECOND = 100.0f;
    static constexpr float MIN_ROLL_SECONDS = 0.5f;
    static constexpr float MAX_ROLL_SECONDS = 3.0f;

    /// The total shown or rolled towards.
    int origValue = 0;

    /// Seconds a roll from `from` to `to` takes.
    static float RollSeconds(int from, int to);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GemsChanged();
    void Show(int value);
};
