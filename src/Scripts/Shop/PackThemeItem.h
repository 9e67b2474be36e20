#pragma once
// An image that takes a seasonal pack's look: its own picture per pack, or (with isColor) a tint per pack.
#include <string>

#include "Scripts/Shop/SeasonalPackManager.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PackThemeItem : public engine::Component {
public:
    using PackType = SeasonalPackManager::PackType;

    std::string welcome, premium, christmas, independence;
    engine::Color welcomeCol = engine::Color::white();
    engine::Color premiumCol = engine::Color::white();
    engine::Color christmasCol = engine::Color::white();
    engine::Color independenceCol = engine::Color::white();
    bool isColor = false;

    void SetTheme(PackType theme);
    engine::Color GetColor(PackType theme) const;
    /// The sprite's resource name; empty for NONE and unknown values.
    std::string GetSprite(PackType theme) const;
};
