#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Walks the groups from `go` upwards until one that ignores its parents; `visit` returns false to stop early.
template <class F>
void ForGroups(const GameObject* go, F&& visit) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        const GameObject* g = t->gameObject();
        bool ignoreParents = false;
        for (int i = 0; i < g->ComponentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(g->ComponentAt(i));
            if (group == nullptr || group->IsDestroyed() || !group->enabled()) continue;
            if (!visit(*group)) return;
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        }
        if (ignoreParents) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForGroups(go, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

}  // namespace engine
