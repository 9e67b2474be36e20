#pragma once
// Snow for the Christmas season: when the scene starts it switches its snow effects on in the season and removes
// its own object otherwise.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ChristmasTime : public engine::Component {
public:
    engine::Ref<engine::GameObject> snowEffects;

protected:
    void Start() override;
};
