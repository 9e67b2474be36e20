#pragma once
// A counter at the top of the map: the lives or the gems held, kept up to date as they change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;

class MapCurrencyCounter : public engine::Component {
public:
    enum class Kind { Lives, Gems };

    void Bind(Kind kind, ZorvText* label);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Kind kind = Kind::Gems;
    engine::Ref<ZorvText> label;
};
