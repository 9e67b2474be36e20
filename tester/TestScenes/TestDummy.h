#pragma once
// Opens the rate prompt 1 s after it starts and every 5 s after that.
#include "engine/core/Component.h"

namespace tester {

class TestDummy : public engine::Component {
public:
    static constexpr float FIRST_DELAY = 1.0f;
    static constexpr float REPEAT_DELAY = 5.0f;

    /// Opens the rate prompt (none without a rate dialog in the scene).
    void ShowRate();

protected:
    void Start() override;

private:
    void Arm(float seconds);
};

}  // namespace tester
