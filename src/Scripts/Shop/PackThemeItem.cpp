/*
 * Dresses the image on its own object for a given pack. The flag isColor picks the way: a tint, or
 * an override picture loaded by name. Two lookups turn the pack into the colour or the name, and
 * SetTheme applies the result.
 */
#include "Scripts/Shop/PackThemeItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

engine::Color PackThemeItem::GetColor(PackType theme) const {
    switch (theme) {
        case PackType::WELCOME: return welcomeCol;
        case PackType::PREMIUM: return premiumCol;
        case PackType::CHRISTMAS: return christmasCol;
        case PackType::INDEPENDENCE: return independenceCol;
        default: return engine::Color::white();
    }
}

std::string PackThemeItem::GetSprite(PackType theme) const {
    switch (theme) {
        case PackType::WELCOME: return welcome;
        case PackType::PREMIUM: return premium;
        case PackType::CHRISTMAS: return christmas;
        case PackType::INDEPENDENCE: return independence;
        default: return {};
    }
}

void PackThemeItem::SetTheme(PackType theme) {
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    if (isColor) {
        image->SetColor(GetColor(theme));
        return;
    }
    // Drops a tint left from before, so the pack's picture shows in its own colours.
    image->SetColor(engine::Color::white());
    const std::string sprite = GetSprite(theme);
    // A pack without a picture name clears the override instead of loading one.
    image->SetOverrideSprite(sprite.empty() ? nullptr : engine::SpriteLibrary::Load(sprite));
}
