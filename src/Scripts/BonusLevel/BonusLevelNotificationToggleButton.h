#pragma once
// The switch of the bonus level's notification in its pre-roll: on or off as the user settings hold it.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class BonusLevelNotificationToggleButton : public Zorv::ZorvButtonInteractable {
public:
    static constexpr float TAP_GUARD = 0.3f;

    std::string on = "UI/Toggle/On";
    std::string off = "UI/Toggle/Off";
    engine::Ref<engine::Image> img;
    bool isOn = true;

    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowState();
};
