#pragma once
// The map's endless-treasure button: shows the event's time left and reopens its screen; it hides itself on the
// first tick after the event stops being live. The map pop-up scheduler activates it.
#include <optional>

#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class UnicodeManualText;

namespace EndlessTreasure {

class EndlessTreasureBtn : public Zorv::ZorvButtonInteractable, public Zorv::IUpdate {
public:
    static constexpr float TICK = 0.5f;

    engine::Ref<UnicodeManualText> timerText;
    std::optional<int> updaterId;

    void OnClick() override;
    void ZorvUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ZorvUpdateEntry() override;
};

}  // namespace EndlessTreasure
