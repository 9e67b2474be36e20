/*
 * Awake seeds the text from the label, the inspector edits only that field, and Update passes a
 * difference on to the label, with preText holding the last text handled.
 */
#include "tester/TestScenes/ZorvTextSetter.h"

#include <imgui.h>

#include <array>
#include <cstring>

#include "ZorvLib/Lib/Localization/ZorvText.h"

namespace tester {

void ZorvTextSetter::Awake() {
    label = GetComponent<ZorvText>();
    if (label) text = label->Get();
    inspector.Set(this, [this] {
        if (TestSceneGui::BeginInspector("ZorvTextSetter")) {
            std::array<char, 256> buffer{};
            // Copying at most 255 bytes keeps the zero-filled buffer terminated.
            std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
            if (ImGui::InputText("text", buffer.data(), buffer.size())) text = buffer.data();
        }
        TestSceneGui::EndInspector();
    });
}

void ZorvTextSetter::Update() {
    if (text == preText) return;
    if (label) label->Set(text);
    preText = text;
}

}  // namespace tester
