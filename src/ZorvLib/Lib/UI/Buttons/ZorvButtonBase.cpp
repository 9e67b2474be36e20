/*
 * Connects the virtual OnClick to the engine button while the component is enabled, and runs the
 * actions added by code on each click.
 */
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonBase.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv {

void ZorvButtonBase::Awake() { button = GetComponent<engine::Button>(); }

void ZorvButtonBase::OnEnable() {
    if (!button) button = GetComponent<engine::Button>();
    if (!button) {
        ZorvLog::Error(name() + " - please attach button");
        return;
    }
    // Registered under `this`, the same key OnDisable uses to remove it; the lambda calls the most
    // derived OnClick.
    button->onClick.Add(this, [this] { OnClick(); });
}

void ZorvButtonBase::OnDisable() {
    if (button) button->onClick.Remove(this);
}

void ZorvButtonBase::OnClick() {
    // A snapshot: an action may add or remove actions.
    const std::vector<DynamicAction> actions = dynamicActions;
    for (const DynamicAction& action : actions) action.act();
}

int ZorvButtonBase::AddOnClick(std::function<void()> toAct) {
    if (!toAct) return 0;
    // The counter rises before use, so tokens start at 1 and 0 stays free to mean that nothing was
    // added.
    dynamicActions.push_back({++lastToken_, std::move(toAct)});
    return lastToken_;
}

void ZorvButtonBase::RemoveOnClick(int token) {
    auto it = std::find_if(dynamicActions.begin(), dynamicActions.end(),
                           [token](const DynamicAction& a) { return a.token == token; });
    if (it != dynamicActions.end()) dynamicActions.erase(it);
}

}  // namespace Zorv
