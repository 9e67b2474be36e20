#pragma once
// The language popup's screen: placed in a scene, it makes the popup panel from the packaged prefab
// "LanguageUIContent" on its first Show, under its own object, and reuses it afterwards.
#include <string>

#include "Scripts/Language/LanguageUIContent.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class LanguagePopup : public Zorv::ZorvSingletonSafe<LanguagePopup> {
public:
    std::string resourceName = "LanguageUIContent";
    engine::Ref<LanguageUIContent> content;

    void Show();
    /// Closes the panel; nothing before it was ever made.
    void Close();
};
