/*
 * Shows the rating panel on request, making it at the first prompt if the scene has not set one
 * and reusing it afterwards.
 */
#include "Scripts/RateDialog.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

void RateDialog::Start() {
    if (content) content->gameObject()->SetActive(false);
}

void RateDialog::Prompt() {
    engine::Log::Warning("--- Rate Dialog Prompt -----");
    if (!content) {
        engine::GameObject* made = engine::Resources::Instantiate(RESOURCE_NAME, transform());
        if (made == nullptr) {
            ZorvLog::Error("RateDialog: the panel \"RateDialogUI\" cannot be made");
            return;
        }
        content = made->GetComponent<RateDialogUI>();
        // Switched off before the component check, so a panel lacking RateDialogUI does not stay
        // on screen.
        made->SetActive(false);
        if (!content) return;
    }
    content->gameObject()->SetActive(true);
}
