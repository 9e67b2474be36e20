/*
 * Puts the given sprites on the bubble and its item, skipping a renderer that is not set.
 */
#include "Scripts/BonusLevel/RewardBubble.h"

#include "engine/render/SpriteRenderer.h"

void RewardBubble::SetSprites(engine::SpritePtr bubbleSprite, engine::SpritePtr itemSprite) {
    if (bubbleSpriteRenderer) bubbleSpriteRenderer->SetSprite(std::move(bubbleSprite));
    if (itemSpriteRenderer) itemSpriteRenderer->SetSprite(std::move(itemSprite));
}
