#pragma once
// A counter at the top of the map: the lives or the gems held, refreshed as soon as they change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;

class MapCurrencyCounter : public engine::Component {
public:
    enum class Kind { Lives, Gems };

    void Bind(Kind kind, ZorvText* label);
    /// The count shown now.
    int Shown() const { return shown; }

protected:
    void OnEnable() override;
    /// Reads the count each frame and rewrites the label only when it changed (two integers compared).
    void Update() override;

private:
    void Refresh(bool force);
    Kind kind = Kind::Gems;
    engine::Ref<ZorvText> label;
    int shown = -1;
};
