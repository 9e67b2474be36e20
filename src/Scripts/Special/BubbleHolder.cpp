/*
 * Fills the bubble picture tables from the fixed sprite lists and looks names up by index.
 * LoadDefaults replaces the contents, so a second call adds no duplicates.
 */
#include "Scripts/Special/BubbleHolder.h"

#include "Scripts/Art/SpriteNames.h"

void BubbleHolder::LoadDefaults() {
    BubbleSprites.assign(SpriteNames::BUBBLE_SPRITES.begin(), SpriteNames::BUBBLE_SPRITES.end());
    BubbleRingSprites.assign(SpriteNames::BUBBLE_RING_SPRITES.begin(), SpriteNames::BUBBLE_RING_SPRITES.end());
    ChangingBubbleSprites.assign(SpriteNames::CHANGING_BUBBLE_SPRITES.begin(), SpriteNames::CHANGING_BUBBLE_SPRITES.end());
    BlankBubbleSprites.assign(SpriteNames::BLANK_BUBBLE_SPRITES.begin(), SpriteNames::BLANK_BUBBLE_SPRITES.end());
}

// Tables read by colour - 1 get index -1 for colour 0, which gives an empty name instead of a read
// out of bounds.
std::string BubbleHolder::At(const std::vector<std::string>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : std::string();
}
