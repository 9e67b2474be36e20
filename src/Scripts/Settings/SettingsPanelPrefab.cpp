#include "Scripts/Settings/SettingsPanelPrefab.h"

#include <functional>
#include <string>

#include "Scenes/SocialWidgets.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/Settings/SettingToggle.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Recording/IosRecordingToggle.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecordingImage.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ContactUsButton.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

constexpr float WINDOW_WIDTH = 900.0f;
constexpr float WINDOW_HEIGHT = 1080.0f;
/// The privacy link, when there is one, takes a row of its own above the exit button.
constexpr float PRIVACY_ROW = 170.0f;
/// The Contact Us button's row, above the privacy link and the exit button.
constexpr float CONTACT_ROW = 170.0f;
constexpr float FIRST_ROW_Y = -260.0f;
constexpr float ROW_PITCH = 170.0f;
/// The social network's row (log in, or log out after a question) comes under the switches, where the recording
/// switch would stand if it ever showed (it never does in this build).
constexpr int SOCIAL_ROW = 3;

/// One switch row: the icon, the label and the on/off switch at the right.
engine::Toggle* SwitchRow(GameObject* window, int index, const char* icon, const char* row) {
    auto* rowRect = UiBuilder::Rect(std::string("Row-") + row, window->transform(), {0.5f, 1.0f}, {0.5f, 0.5f},
                                    {0.0f, FIRST_ROW_Y - index * ROW_PITCH}, {WINDOW_WIDTH - 120.0f, 150.0f});
    UiBuilder::AddImage(rowRect->gameObject(), "UI/Panels/Inner", Color::white(), true)->SetRaycastTarget(false);
    GameObject* iconGo = UiBuilder::Rect("Icon", rowRect, {0.0f, 0.5f}, {0.5f, 0.5f}, {85.0f, 0.0f}, {104.0f, 104.0f})
                             ->gameObject();
    UiBuilder::AddImage(iconGo, icon, Color::white(), false)->SetRaycastTarget(false);
    auto* labelRect = UiBuilder::Rect("Label", rowRect, {0.0f, 0.5f}, {0.0f, 0.5f}, {160.0f, 0.0f}, {380.0f, 110.0f});
    PopupPanels::RowLabel(labelRect->gameObject(), row, 54, PopupPanels::BodyInk(), TextAnchor::MiddleLeft, 0);

    GameObject* switchGo = UiBuilder::Rect("Switch", rowRect, {1.0f, 0.5f}, {1.0f, 0.5f}, {-30.0f, 0.0f},
                                           {200.0f, 100.0f})->gameObject();
    engine::Toggle* toggle = PopupPanels::Switch(switchGo);
    return toggle;
}

/// The recording switch: its mark is a tappable image, and the row hides itself while no recorder can record (so
/// it takes no room of its own in this build).
engine::Toggle* RecordingRow(GameObject* window, int index) {
    // The switch is linked before the row's first enable, which hides it.
    engine::BuildScope linkFirst;
    engine::Toggle* toggle = SwitchRow(window, index, "Icons/Video", "ID_RECORD");
    GameObject* row = toggle->transform()->parent()->gameObject();
    GameObject* mark = row->transform()->Find("Icon")->gameObject();
    engine::Image* markImage = mark->GetComponent<engine::Image>();
    markImage->SetRaycastTarget(true);
    mark->AddComponent<engine::Button>()->SetTargetGraphic(markImage);
    mark->AddComponent<ZorvIosRecordingImage>();
    row->AddComponent<IosRecordingToggle>()->myToggle = toggle;
    return toggle;
}

/// A wide text button of the panel; its label shows row `row`.
GameObject* TextButton(GameObject* window, const char* name, const char* sprite, Vec2 position, const char* row) {
    GameObject* go = UiBuilder::Rect(name, window->transform(), {0.5f, 0.0f}, {0.5f, 0.5f}, position, {560.0f, 136.0f})
                         ->gameObject();
    UiBuilder::AddButton(go, sprite);
    GameObject* labelGo = UiBuilder::Stretch("Label", go->transform(), {30.0f, 20.0f}, {30.0f, 28.0f})->gameObject();
    engine::Text* label = UiBuilder::AddText(labelGo, "", UiBuilder::TITLE_FONT, 56, Color::white(),
                                             TextAnchor::MiddleCenter, 4);
    // A long caption ("Политика конфиденциальности") takes two lines rather than shrinking out of reach.
    label->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, 56);
    labelGo->AddComponent<TableText>(row);
    return go;
}

}  // namespace

void SettingsPanelPrefab::Register() { engine::Resources::RegisterPrefab(NAME, &Build); }

GameObject* SettingsPanelPrefab::Build(engine::Transform* parent) {
    GameObject* root = PopupPanels::Root(NAME, parent);
    const bool privacyPage = SettingToggle::PRIVACY_POLICY().has_value();
    const Vec2 windowSize{WINDOW_WIDTH,
                          WINDOW_HEIGHT + CONTACT_ROW + ROW_PITCH + (privacyPage ? PRIVACY_ROW : 0.0f)};
    GameObject* window = PopupPanels::Window(root, windowSize, "ID_SETTING");
    PlaneTweener* tweener = PopupPanels::Tweener(root, window);
    auto* settings = root->AddComponent<SettingToggle>();
    engine::Ref<SettingToggle> panel = settings;

    settings->MusicToggle = SwitchRow(window, 0, "Icons/Music", "ID_MUSIC");
    settings->SoundToggle = SwitchRow(window, 1, "Icons/Sound", "ID_SOUND");
    settings->NotificationToggle = SwitchRow(window, 2, "Icons/Notifications", "ID_NOTIFICATIONS");
    settings->RecordingToggle = RecordingRow(window, 3);
    SocialWidgets::BuildSettingRow(window->transform(), FIRST_ROW_Y - SOCIAL_ROW * ROW_PITCH, WINDOW_WIDTH - 120.0f);
    settings->MusicToggle->onValueChanged.Add(settings, [panel](bool on) {
        if (panel) panel->SetMusicEnable(on);
    });
    settings->SoundToggle->onValueChanged.Add(settings, [panel](bool on) {
        if (panel) panel->SetSoundEnable(on);
    });
    settings->NotificationToggle->onValueChanged.Add(settings, [panel](bool on) {
        if (panel) panel->SetNotificationEnable(on);
    });

    GameObject* exit = TextButton(window, "ExitButton", "UI/Buttons/Red", {0.0f, 250.0f}, "ID_EXIT");
    exit->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([panel] {
        if (panel) panel->Exit();
    });
    settings->ExitButton = exit;
    // The privacy page needs the web site's address; without one the link would lead nowhere.
    if (privacyPage) {
        GameObject* privacy = TextButton(window, "PrivacyButton", "UI/Buttons/Blue", {0.0f, 250.0f + PRIVACY_ROW},
                                         "ID_PRIVACY_POLICY");
        privacy->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([panel] {
            if (panel) panel->OnPrivacyPolicy();
        });
    }
    TextButton(window, "ContactUsButton", "UI/Buttons/Green",
               {0.0f, 250.0f + (privacyPage ? PRIVACY_ROW : 0.0f) + CONTACT_ROW}, "ID_CONTACT_US")
        ->AddComponent<ContactUsButton>();

    auto* versionRect = UiBuilder::Rect("Version", window->transform(), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 80.0f},
                                        {700.0f, 60.0f});
    UiBuilder::AddText(versionRect->gameObject(), "", UiBuilder::BODY_FONT, 36, PopupPanels::BodyInk(),
                       TextAnchor::MiddleCenter, 0);
    settings->VersionText = versionRect->gameObject()->AddComponent<ZorvText>();

    PopupPanels::CloseButton(window)->AddOnClick([tweener = engine::Ref<PlaneTweener>(tweener)] {
        if (tweener) tweener->Close(nullptr);
    });
    root->SetActive(false);
    return root;
}
