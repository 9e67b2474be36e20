#pragma once
// Keeps its object visible only while the game is in English. It goes on listening while hidden, so a later language
// change can bring the object back.
#include "engine/core/Component.h"

class EnglishOnly : public engine::Component {
public:
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
