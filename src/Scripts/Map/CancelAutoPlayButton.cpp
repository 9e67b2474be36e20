/*
 * Runs the normal button click, then clears the map's request for a play dialog.
 */
#include "Scripts/Map/CancelAutoPlayButton.h"

#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"

void CancelAutoPlayButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    LevelSelectController::needShowPlayDialog = false;
}
