/*
 * Sets the flags that the inherited browsing code reads for each item.
 */
#include "Scripts/Map/TabManager.h"

#include "Scripts/Map/MapThemeStage.h"

TabManager::TabManager() {
    markChosenCharacter = false;
    closeKeepsImageAndName = true;
}

void TabManager::Close() {
    if (stage) stage->CloseAll();
}
