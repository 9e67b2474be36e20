#pragma once
// The gem counter at the top of the map, refreshed as soon as the gems change. The lives beside it are a
// LifeTimer, which also brings lives back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;

class MapCurrencyCounter : public engine::Component {
public:
    void Bind(ZorvText* label);
    /// The count shown now.
    int Shown() const { return shown; }

protected:
    void OnEnable() override;
    /// Reads the count each frame and rewrites the label only when it changed (two integers compared).
    void Update() override;

private:
    void Refresh(bool force);
    engine::Ref<ZorvText> label;
    int shown = -1;
};
