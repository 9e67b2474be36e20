/*
 * Runs the base button's click handling, then loads the home scene.
 */
#include "Scripts/Home/MenuLevelButton.h"

#include "engine/scene/SceneManager.h"

void MenuLevelButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    engine::SceneManager::LoadSceneAsync(HOME_SCENE);
}
