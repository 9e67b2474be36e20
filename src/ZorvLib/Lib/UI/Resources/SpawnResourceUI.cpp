/*
 * A press runs the base button's handling first, then creates the panel if there is none and
 * activates it.
 */
#include "ZorvLib/Lib/UI/Resources/SpawnResourceUI.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

void SpawnResourceUI::OnClick() {
    ZorvButtonInteractable::OnClick();
    // The reference is also empty after a failed creation or once the panel is destroyed, so the
    // next press tries again.
    if (!spawnedObj) {
        spawnedObj = engine::Resources::Instantiate(resourcePath, parent.get());
        if (!spawnedObj) {
            ZorvLog::Error(name() + " could not create \"" + resourcePath + "\"");
            return;
        }
    }
    spawnedObj->SetActive(true);
}

void SpawnResourceUI::OnDestroy() { engine::SpriteLibrary::ReleaseRasters(); }
