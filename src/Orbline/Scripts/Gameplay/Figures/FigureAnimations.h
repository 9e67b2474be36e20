#pragma once
// Every animation the level's figures, the decorative animals and the theme stage ask their rigs for. Each rig
// of a kind must carry all of its kind's names; a missing one would leave the figure frozen in its last pose.
// The trapped bird's in-bubble pose is FigureNames::IN_BUBBLE_PREFIX followed by the look's name.
#include <array>
#include <string_view>

struct FigureAnimations {
    static constexpr std::array<std::string_view, 8> CHARACTER = {"Walk", "Normal", "NormalTense", "Throw",
                                                                  "ThrowTense", "Win", "Continue", "Death"};
    static constexpr std::array<std::string_view, 6> DRAGON = {"Idle", "Fly_Down", "Hit", "Sad", "Happy", "Death"};
    static constexpr std::array<std::string_view, 6> BABY_BIRD = {"Idle", "Fly_Down", "Flying", "Hit", "Sad", "Happy"};
    static constexpr std::array<std::string_view, 3> ANIMAL = {"Idle", "Flying", "Walk"};
};
