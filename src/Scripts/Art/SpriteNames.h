#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Every sprite resource the game asks for, by resource name, grouped by the registry or screen that holds it.
/// A name maps to "Sprites/<name>.svg" under the assets folder ("Bubbles/Red" -> Sprites/Bubbles/Red.svg).
class SpriteNames {
public:
    /// One picture: `slot` says where the game uses it (a registry field, a table index or a plain note).
    struct Entry {
        std::string_view slot;
        std::string_view name;
    };

    struct Group {
        std::string_view name;
        std::span<const Entry> entries;
    };

    /// The ten bubble colours, colour code 1 first. Each has its own mark inside for colour-blind players:
    /// star, heart, triangle, drop, diamond, moon, square, plus, clover, ring.
    static constexpr std::array<std::string_view, 10> COLOURS = {
        "Yellow", "Pink", "Green", "Blue", "Red", "Purple", "Orange", "Aqua", "Brown", "White"};

    /// The bubble sprite table in the bubble's index order: colours 0..9, then iron, magic, bomb, thunder,
    /// mushroom, stone, the look shared by row bomb, parachute bomb and fireball, snake, vertical thunder.
    static constexpr std::array<std::string_view, 19> BUBBLE_SPRITES = {
        "Bubbles/Yellow", "Bubbles/Pink", "Bubbles/Green", "Bubbles/Blue", "Bubbles/Red", "Bubbles/Purple",
        "Bubbles/Orange", "Bubbles/Aqua", "Bubbles/Brown", "Bubbles/White", "Bubbles/Iron", "Bubbles/Magic",
        "Bubbles/Bomb", "Bubbles/Thunder", "Bubbles/Mushroom", "Bubbles/Stone", "Bubbles/PowerBall",
        "Bubbles/Snake", "Bubbles/ThunderVertical"};
    /// Trapped-bird ring looks, indexed by colour - 1.
    static constexpr std::array<std::string_view, 10> BUBBLE_RING_SPRITES = {
        "Bubbles/Ring/Yellow", "Bubbles/Ring/Pink", "Bubbles/Ring/Green", "Bubbles/Ring/Blue", "Bubbles/Ring/Red",
        "Bubbles/Ring/Purple", "Bubbles/Ring/Orange", "Bubbles/Ring/Aqua", "Bubbles/Ring/Brown", "Bubbles/Ring/White"};
    /// Changing-colour looks, indexed by colour - 1.
    static constexpr std::array<std::string_view, 10> CHANGING_BUBBLE_SPRITES = {
        "Bubbles/Changing/Yellow", "Bubbles/Changing/Pink", "Bubbles/Changing/Green", "Bubbles/Changing/Blue",
        "Bubbles/Changing/Red", "Bubbles/Changing/Purple", "Bubbles/Changing/Orange", "Bubbles/Changing/Aqua",
        "Bubbles/Changing/Brown", "Bubbles/Changing/White"};
    /// Blank looks (plus-one, minus-one and reward bubbles draw their sign or item on top), by colour - 1.
    static constexpr std::array<std::string_view, 10> BLANK_BUBBLE_SPRITES = {
        "Bubbles/Blank/Yellow", "Bubbles/Blank/Pink", "Bubbles/Blank/Green", "Bubbles/Blank/Blue",
        "Bubbles/Blank/Red", "Bubbles/Blank/Purple", "Bubbles/Blank/Orange", "Bubbles/Blank/Aqua",
        "Bubbles/Blank/Brown", "Bubbles/Blank/White"};
    /// Aim guide dots by colour - 1, and the dot for every other code.
    static constexpr std::array<std::string_view, 10> AIM_DOT_SPRITES = {
        "AimDots/Yellow", "AimDots/Pink", "AimDots/Green", "AimDots/Blue", "AimDots/Red",
        "AimDots/Purple", "AimDots/Orange", "AimDots/Aqua", "AimDots/Brown", "AimDots/White"};
    static constexpr std::string_view AIM_BOOST_DOT = "AimDots/Boost";
    static constexpr std::string_view PLUS_ONE_SIGN = "Bubbles/PlusOne";
    static constexpr std::string_view MINUS_ONE_SIGN = "Bubbles/MinusOne";
    static constexpr std::string_view FROST_COVER = "Bubbles/Frost";
    static constexpr std::string_view DEFAULT_TOP_BG = "upper-beach";

    /// The look of a map region: its level-button theme, wall colour, level background and map section.
    struct RegionLook {
        std::string_view levelButton;
        std::string_view wallColor;
        std::string_view topBgName;
        std::string_view mapBackground;
    };
    static constexpr std::array<RegionLook, 8> REGION_LOOKS = {{
        {"Blue_Button", "BLUE", "upper-beach", "Map/Regions/Beach"},
        {"Yellow_Button", "WHITE", "upper-meadow", "Map/Regions/Meadow"},
        {"Brown_Button", "GRAY", "upper-forest", "Map/Regions/Forest"},
        {"Corel_Button", "WHITE", "upper-candy", "Map/Regions/Candy"},
        {"DeepBlue_Button", "BLUE", "upper-snow", "Map/Regions/Snow"},
        {"Orange_Button", "GRAY", "upper-desert", "Map/Regions/Desert"},
        {"Purple_Button", "BLACK", "upper-night", "Map/Regions/Night"},
        {"Burgandy_Button", "BLACK", "upper-volcano", "Map/Regions/Volcano"},
    }};

    /// Every group, in the order the contact sheet lays them out.
    static std::span<const Group> Groups();
    /// Every distinct sprite name, in first-listed order.
    static std::vector<std::string_view> All();
    /// Path of a sprite's file relative to the assets folder.
    static std::string FileOf(std::string_view name);
};
