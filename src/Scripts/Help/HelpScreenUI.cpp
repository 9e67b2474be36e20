/*
 * Creates the help panel on demand and forwards each request to show a tab to the panel's content
 * component.
 */
#include "Scripts/Help/HelpScreenUI.h"

#include "Scripts/Help/HelpScreenUIContent.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void HelpScreenUI::Check() {
    if (content) return;
    engine::GameObject* panel = engine::Resources::Instantiate(resourceName, transform());
    if (panel == nullptr) {
        ZorvLog::Error("HelpScreenUI: the panel \"" + resourceName + "\" could not be made");
        return;
    }
    panel->SetName(resourceName);
    content = panel->GetComponentInChildren<HelpScreenUIContent>(true);
    if (!content) {
        ZorvLog::Error("HelpScreenUI: \"" + resourceName + "\" holds no HelpScreenUIContent");
        return;
    }
    // Setup hides the new panel and subscribes it to language changes before Show fills and
    // activates it.
    content->Setup();
}

void HelpScreenUI::Show(TabType tab) {
    Check();
    if (content) content->Show(tab);
}
