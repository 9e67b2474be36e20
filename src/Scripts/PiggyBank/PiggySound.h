#pragma once
// The piggy bank's own sounds (a coin dropping in, the bank breaking), played once on the scene's effect player;
// silent where the scene has none or the player switched sounds off.
#include <string_view>

class PiggySound {
public:
    PiggySound() = delete;

    static constexpr std::string_view COIN = "piggyCoin";
    static constexpr std::string_view BREAK = "piggyBreak";

    static void Play(std::string_view clipName);
};
