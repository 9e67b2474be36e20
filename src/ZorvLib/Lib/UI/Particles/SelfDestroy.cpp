#include "ZorvLib/Lib/UI/Particles/SelfDestroy.h"

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Zorv {

void SelfDestroy::Initialize(float lifeSeconds, KillType kind) {
    life = lifeSeconds;
    killType = kind;
}

void SelfDestroy::Start() {
    isStarted = true;
    Schedule();
}

void SelfDestroy::OnEnable() {
    if (isStarted) Schedule();
}

void SelfDestroy::Schedule() {
    // A copy reused by its spawner comes back here: an end left over from its last life would cut the new one short.
    if (endId_) engine::Tween::Cancel(*endId_);
    engine::Ref<SelfDestroy> self = this;
    endId_ = engine::Tween::DelayedCall(gameObject(), life, [self] {
        if (self) self->End();
    });
}

void SelfDestroy::End() {
    endId_.reset();
    if (killType == KillType::DESTROY) {
        engine::Object::Destroy(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace Zorv
