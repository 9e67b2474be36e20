/*
 * Start and the button that Awake registers share PickLanguage, which hands a random code to
 * TextStrings. The button reads its label anew at each draw, so it follows the switch.
 */
#include "tester/TestScenes/LingoText.h"

#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"

namespace tester {

void LingoText::Awake() {
    button.Set(this, [this] {
        const std::string code = TextStrings::HasInstance() ? TextStrings::Instance()->LanguageCode : std::string();
        if (TestSceneGui::Button("LingoText", code, 20.0f, 20.0f, 180.0f, 80.0f)) PickLanguage();
    });
}

void LingoText::Start() { PickLanguage(); }

std::string LingoText::PickLanguage() {
    const std::string code = Zorv::ZorvRandom::pickRandom<std::string>("EN", "ZH", "FR");
    // The picked code is returned even when there is no TextStrings to initialise.
    if (TextStrings* text = TextStrings::Instance()) text->Initialize(code);
    return code;
}

}  // namespace tester
