/*
 * Works out what the CanvasGroups on an object and its ancestors add up to. The three static
 * queries share ForGroups, which climbs the parents and hands enabled groups to a visitor. The
 * setters compare first and move a version only on a real change, so readers can keep earlier
 * answers while it holds.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Walks the groups from `go` upwards until one that ignores its parents; `visit` returns false to stop early.
template <class F>
void ForGroups(const GameObject* go, F&& visit) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        const GameObject* g = t->gameObject();
        bool ignoreParents = false;
        for (int i = 0; i < g->ComponentCount(); ++i) {
            // The UI flag and kind tell a group without a cast: this runs for every button every frame.
            Component* c = g->ComponentAt(i);
            if (!c->IsUiBehaviour() || static_cast<UiBehaviour*>(c)->uiKind() != UiKind::CanvasGroup) continue;
            auto* group = static_cast<CanvasGroup*>(c);
            if (group->IsDestroyed() || !group->enabled()) continue;
            if (!visit(*group)) return;
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        }
        // Checked after the component loop, so a group that ignores its parents cuts off the
        // ancestors but not the other groups on its own object.
        if (ignoreParents) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    const float clamped = Mathf::Clamp01(a);
    // Compared after clamping: setting 1.5 on a group already at 1 leaves the version alone.
    if (clamped == alpha_) return;
    alpha_ = clamped;
    ++alphaVersion_;
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (blocksRaycasts_ == on) return;
    blocksRaycasts_ = on;
    World::NoteStructureChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignoreParentGroups_ == on) return;
    ignoreParentGroups_ = on;
    World::NoteStructureChange();
}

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
        // The visitor returns the answer itself, so the first group that refuses ends the walk and
        // no ancestor can overwrite it.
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
