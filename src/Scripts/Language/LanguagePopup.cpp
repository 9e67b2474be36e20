/*
 * Makes the language panel on the first Show and keeps it in content, so later calls go straight
 * to LanguageUIContent. When the prefab can't be made or holds no content, Show logs an error and
 * leaves content empty.
 */
#include "Scripts/Language/LanguagePopup.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void LanguagePopup::Show() {
    if (!content) {
        ZorvLog::Info("Initiating Language UI");
        engine::GameObject* panel = engine::Resources::Instantiate(resourceName, transform());
        if (panel == nullptr) {
            ZorvLog::Error("LanguagePopup: the panel \"" + resourceName + "\" could not be made");
            return;
        }
        panel->SetName(resourceName);
        // The true includes inactive objects: the prefab is handed over asleep.
        content = panel->GetComponentInChildren<LanguageUIContent>(true);
        if (!content) {
            ZorvLog::Error("LanguagePopup: \"" + resourceName + "\" holds no LanguageUIContent");
            return;
        }
    }
    content->Show();
}

void LanguagePopup::Close() {
    if (content) content->Close();
}
