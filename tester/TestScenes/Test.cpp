/*
 * Awake raises the log level before Start writes its debug line, and the inspector it registers
 * calls the dialog and toast methods, which do nothing while their singleton is absent.
 */
#include "tester/TestScenes/Test.h"

#include <imgui.h>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"

namespace tester {

void Test::Awake() {
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
    // Nothing in the game calls the two: the scene offers them to the tester.
    inspector.Set(this, [this] {
        if (TestSceneGui::BeginInspector("Test")) {
            if (ImGui::Button("ShowDialog()")) ShowDialog();
            ImGui::SameLine();
            if (ImGui::Button("ShowToast()")) ShowToast();
        }
        // Called even when BeginInspector answers false, since ImGui pairs each Begin with an End.
        TestSceneGui::EndInspector();
    });
}

void Test::Start() { ZorvLog::Dbg("hello"); }

void Test::ShowDialog() {
    if (ZorvDialog::HasInstance()) ZorvDialog::Instance()->Show("myText", "myTitle", {}, true, nullptr, nullptr, true);
}

void Test::ShowToast() {
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->ShowZorv("myToast", 4.0f);
}

}  // namespace tester
