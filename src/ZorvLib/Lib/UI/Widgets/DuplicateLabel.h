#pragma once
// Mirrors another label's text: copied when enabled and again on every frame the texts differ.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DuplicateLabel : public engine::Component {
public:
    engine::Ref<engine::Text> referenceLabel;
    engine::Ref<engine::Text> selfLabel;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Copy();
};
