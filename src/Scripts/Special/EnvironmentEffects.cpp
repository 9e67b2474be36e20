/*
 * Switches each effect by comparing names, so several objects may share one.
 */
#include "Scripts/Special/EnvironmentEffects.h"

#include "engine/core/GameObject.h"

void EnvironmentEffects::ShowEffect(EffectName name) {
    for (const Effect& e : effects)
        if (e.obj) e.obj->SetActive(e.name == name);
}
