/*
 * Sets the world position once, with z at 0, and does nothing without an anchor.
 */
#include "ZorvLib/Lib/UI/Screen/CharacterLocSetter.h"

void CharacterLocSetter::Start() {
    if (!canonPos) return;
    transform()->SetPosition(
        engine::Vec3{canonPos->anchoredPosition().x, canonPos->position().y + yOffset, 0.0f});
}
