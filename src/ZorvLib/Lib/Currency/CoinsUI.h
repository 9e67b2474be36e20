#pragma once
// A label of a coin amount, grouped and with a K from 10,000 on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Zorv {

class CoinsUI : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    void Set(int value);

protected:
    void Awake() override;
};

}  // namespace Zorv
