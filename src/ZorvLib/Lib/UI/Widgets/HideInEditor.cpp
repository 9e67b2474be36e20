/*
 * Sets the alpha only if the object has a CanvasGroup.
 */
#include "ZorvLib/Lib/UI/Widgets/HideInEditor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void HideInEditor::Show() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
}
