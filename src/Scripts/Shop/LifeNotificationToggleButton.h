#pragma once
// The switch of the lives-full notification: it governs the next scheduling; one already scheduled stays.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class LifeNotificationToggleButton : public Zorv::ZorvButtonInteractable {
public:
    static constexpr float TAP_GUARD_SECONDS = 0.3f;

    std::string on, off;
    engine::Ref<engine::Image> img;
    bool isOn = true;

    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowState();
};
