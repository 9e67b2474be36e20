/*
 * Compares the active scene's build index with the header's numbers, afresh on each call.
 */
#include "ZorvLib/Lib/Singletons/Constants.h"

#include "engine/scene/SceneManager.h"

namespace Zorv {

bool Constants::Levels::IsGame() { return engine::SceneManager::ActiveSceneIndex() == GAME; }

bool Constants::Levels::IsMap() { return engine::SceneManager::ActiveSceneIndex() == MAP; }

}  // namespace Zorv
