#pragma once
// Greys a VIP element out while it is locked: every active picture on it and below takes the lock tint (the
// element's own picture goes transparent), every text below turns dark grey; unlocking gives each back exactly what
// it had. Locking twice, or unlocking what is not locked, does nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Subscriptions {

class GrayoutExt : public engine::Component {
public:
    /// Stands for the lock material: the tint of locked pictures.
    engine::Color lockMat{0.45f, 0.45f, 0.45f, 1.0f};
    /// Stands for the locked text material: the colour of locked texts.
    engine::Color textLockMat{0.25f, 0.25f, 0.25f, 1.0f};
    bool IsSet = false;

    void SetLocked();
    void SetUnLocked();

private:
    template <class G>
    struct Kept {
        engine::Ref<G> graphic;
        engine::Color colour;
    };
    std::vector<Kept<engine::Image>> images_;
    std::vector<Kept<engine::Text>> texts_;
};

}  // namespace Subscriptions
