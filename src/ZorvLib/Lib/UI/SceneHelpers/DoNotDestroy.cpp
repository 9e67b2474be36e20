/*
 * Marks the whole object, not just this component, as soon as it wakes.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/DoNotDestroy.h"

#include "engine/core/GameObject.h"

void DoNotDestroy::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }
