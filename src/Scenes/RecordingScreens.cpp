/*
 * Builds the round button that shares a recording, with its share icon and gift badge, inside a
 * holder. The button's behaviour comes from IosRecorderShareButton, which gets its pictures here;
 * whether the holder shows is settled once, from the recorder's state during the build.
 */
#include "Scenes/RecordingScreens.h"

#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Recording/IosRecorderShareButton.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecorder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;

constexpr Vec2 CENTER{0.5f, 0.5f};

}  // namespace

GameObject* RecordingScreens::BuildRecorderShareButton(engine::Transform* parent, Vec2 anchor, Vec2 position,
                                                       float size) {
    GameObject* holder = UiBuilder::Rect("RecordingShare", parent, anchor, CENTER, position, {size, size})->gameObject();
    GameObject* go = Parts::ButtonObject(holder->transform(), "RecorderShareButton", "UI/Buttons/RoundGreen", CENTER,
                                         {0.0f, 0.0f}, {size, size});
    auto* icon = Parts::Picture(go->transform(), "Icon", "Icons/Share", CENTER, {0.0f, 2.0f},
                                {size * 0.62f, size * 0.62f});
    // The badge scales with the button: at size 100 it is 42 wide with its middle 12 inside the
    // corner, so it sticks out by 9.
    auto* gift = Parts::Picture(go->transform(), "GiftIcon", "Icons/Gift", {1.0f, 1.0f}, {-size * 0.12f, -size * 0.12f},
                                {size * 0.42f, size * 0.42f});
    auto* button = go->AddComponent<IosRecorderShareButton>();
    button->imgToChange = icon;
    button->shareTextOnly = true;
    button->videoShareSprite = engine::SpriteLibrary::Load("Icons/Video");
    button->giftIcon = gift;
    ZorvIosRecorder* recorder = ZorvIosRecorder::Instance();
    // A missing recorder counts as having no recording.
    holder->SetActive(recorder != nullptr && recorder->HasRecording());
    return holder;
}
