/*
 * Keeps a label in its group while enabled and turns its changes into recompute requests. The text
 * and size events only raise a flag, which ZorvUpdate passes on to the registry, so several
 * changes between two ticks make one request. OnDisable takes back both listeners and the
 * membership.
 */
#include "ZorvLib/Lib/UI/Text/TextGroup.h"

#include "ZorvLib/Lib/UI/Text/TextGroupGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Zorv {

void TextGroup::Awake() {
    zorvText = GetComponent<ZorvText>();
    SetUpdateConfig(0.0f, true);
}

void TextGroup::OnEnable() {
    ZorvUpdater::OnEnable();
    if (!zorvText) zorvText = GetComponent<ZorvText>();
    if (ZorvText* label = zorvText.get()) label->OnTextChanged.Add(this, [this] { TextChanged(); });
    if (engine::RectTransform* rect = engine::RectTransform::Of(this)) rect->sizeChanged.Add(this, [this] { Refresh(); });
    if (!groupName.empty()) TextGroupGlobal::Instance()->Register(groupName, zorvText.get());
}

void TextGroup::OnDisable() {
    ZorvUpdater::OnDisable();
    if (ZorvText* label = zorvText.get()) label->OnTextChanged.Remove(this);
    if (engine::RectTransform* rect = engine::RectTransform::Of(this)) rect->sizeChanged.Remove(this);
    // HasInstance is asked first, so that disabling a label does not reach for a registry that is
    // already gone.
    if (TextGroupGlobal::HasInstance() && !groupName.empty()) {
        // The name must still be the one given to Register; renaming an enabled label would leave
        // it in its old group.
        TextGroupGlobal::Instance()->DeRegister(groupName, zorvText.get());
    }
}

void TextGroup::ZorvUpdate() {
    if (!refreshPending) return;
    refreshPending = false;
    if (TextGroupGlobal::HasInstance() && !groupName.empty()) TextGroupGlobal::Instance()->QueueRefresh();
}

}  // namespace Zorv
