#pragma once
// Coins that fly to the coin counter as labels and are credited as they arrive: one label for the amount and, for a
// sale, a second one a little later and lower.
#include <string>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zorv {

class GlobalCoinsUI : public ZorvSingletonSafe<GlobalCoinsUI> {
public:
    static constexpr float DEFAULT_ANIMATION_SECONDS = 2.0f;
    static constexpr float DEFAULT_SALE_SPAWN_DELAY = 1.25f;
    static constexpr float SALE_LABEL_DROP = 0.5f;
    /// Fractions of the flight at which the label is credited, starts to fade and goes.
    static constexpr float CREDIT_AT = 0.8f;
    static constexpr float FADE_AT = 0.5f;
    static constexpr float REMOVE_AT = 0.9f;

    /// The prefab of one flying label (a CoinsUI with a canvas group).
    std::string coinsUITemplate;
    engine::Ref<engine::Transform> finalPosition;
    engine::Ref<engine::Transform> finalBackupPosition;
    engine::Ref<engine::Transform> defaultPosition;
    float alphaCoinsTime = 0.5f;

    void AddCoinsDefault(int value, int saleCoins, float animationStartDelay, bool ignoreTimeScale);
    void AddCoins(engine::Vec3 spawnPosition, int value, int saleCoins, float animationStartDelay, float animationTime,
                  float spawnDelay, float saleAddSpawnDelay, bool ignoreTimeScale);

private:
    void Fly(engine::Vec3 from, int value, float animationStartDelay, float animationTime, bool ignoreTimeScale);
};

}  // namespace Zorv
