#include "Scenes/MapRewardButtons.h"

#include "Scripts/LocalGiftUI.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/SpinWheelButton.h"
#include "Scripts/SpinWheelUIPrefab.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;
using Parts = RewardScreenParts;

constexpr const char* HOLDER = "RewardScreens";
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
/// The columns' centres: under the gems on the right, under the way home on the left.
constexpr float COLUMN_X = 127.0f;
constexpr float ROW_Y[] = {-235.0f, -425.0f, -615.0f};

}  // namespace

void MapRewardButtons::RegisterPrefabs() { SpinWheelUIPrefab::Register(); }

engine::Transform* MapRewardButtons::Screens(engine::Transform* canvas) {
    if (engine::Transform* found = canvas->Find(HOLDER)) return found;
    return UiBuilder::Stretch(HOLDER, canvas);
}

void MapRewardButtons::RaiseScreens(engine::Transform* canvas) {
    Screens(canvas)->SetSiblingIndex(canvas->childCount() - 1);
}

void MapRewardButtons::SpinWheel(engine::Transform* canvas) {
    engine::Transform* screens = Screens(canvas);
    engine::GameObject* go = Parts::MapButtonObject(canvas, "SpinWheelButton", "UI/Buttons/RoundOrange",
                                                    "Map/Icons/SpinWheel", "ID_SPIN_NOW", TOP_RIGHT,
                                                    {-COLUMN_X, ROW_Y[0]});
    go->AddComponent<SpinWheelButton>()->parent = screens;
}

void MapRewardButtons::LocalGift(engine::Transform* canvas) {
    engine::GameObject* go = Parts::MapButtonObject(canvas, "LocalGiftButton", "UI/Buttons/RoundGreen",
                                                    "Map/Icons/LocalGift", "", TOP_RIGHT, {-COLUMN_X, ROW_Y[2]});
    auto* gift = go->AddComponent<LocalGiftUI>();
    gift->timerText = go->transform()->Find("Caption/Label")->gameObject()->AddComponent<UnicodeManualText>();
    gift->icon = go->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    engine::Ref<LocalGiftUI> ref(gift);
    go->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([ref] {
        if (ref) ref->ButtonClicked();
    });
}
