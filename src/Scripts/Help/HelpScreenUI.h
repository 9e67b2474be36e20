#pragma once
// The help screen: placed in a scene, it makes the help panel from the packaged prefab "HelpScreenContent" on its
// first Show, under its own object, and reuses it afterwards.
#include <string>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class HelpScreenUIContent;

class HelpScreenUI : public Zorv::ZorvSingletonSafe<HelpScreenUI> {
public:
    /// The panel's tabs; the special bubbles are the only one.
    enum class TabType { BALLS = 0 };

    std::string resourceName = "HelpScreenContent";
    engine::Ref<HelpScreenUIContent> content;

    /// Makes the panel when needed, then shows `tab`.
    void Show(TabType tab);
    /// Makes the panel when it does not exist yet.
    void Check();
};
