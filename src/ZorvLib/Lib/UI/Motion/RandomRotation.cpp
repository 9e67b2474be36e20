/*
 * Draws an angle in Start; started_ keeps any enabling before that from drawing one that Start
 * would replace.
 */
#include "ZorvLib/Lib/UI/Motion/RandomRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Zorv {

void RandomRotation::Randomize() { transform()->SetRotation(engine::Random::Range(-180.0f, 180.0f)); }

void RandomRotation::OnEnable() {
    if (started_ && resetEveryEnable) Randomize();
}

void RandomRotation::Start() {
    started_ = true;
    Randomize();
}

}  // namespace Zorv
