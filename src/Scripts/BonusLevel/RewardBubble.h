#pragma once
// A bonus level's reward bubble as a world object: the bubble and the reward's picture inside it (coin, the bonus
// level's booster, or the timer).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"

namespace engine {
class SpriteRenderer;
}

class RewardBubble : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> bubbleSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> itemSpriteRenderer;

    void SetSprites(engine::SpritePtr bubbleSprite, engine::SpritePtr itemSprite);
};
