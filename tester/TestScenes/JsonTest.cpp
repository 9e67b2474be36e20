/*
 * Start logs the stored text and the record parsed from it, while Save, reached from the inspector
 * button that Awake registers, serialises a default record under the same key. Saving does not
 * read anything back, so the new text shows in the read log only when a component starts
 * afterwards.
 */
#include "tester/TestScenes/JsonTest.h"

#include <imgui.h>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/PlayerPrefs.h"

namespace tester {

std::string JsonTest::MyObj1::ToString() const { return "[MyObj1: val1=" + val1 + "]"; }
std::string JsonTest::MyObj2::ToString() const { return "[MyObj2: val2=" + val2 + "]"; }
std::string JsonTest::MyObj3::ToString() const {
    return "[MyObj3: val3=" + val3 + ", obj1=" + obj1.ToString() + ", obj2=" + obj2.ToString() + "]";
}

void JsonTest::Awake() {
    // Nothing in the game calls Save: the scene offers it to the tester.
    inspector.Set(this, [this] {
        if (TestSceneGui::BeginInspector("JsonTest")) {
            if (ImGui::Button("Save()")) Save();
        }
        // ImGui needs an End for each Begin, even one that returned false, so this call stands
        // outside the if.
        TestSceneGui::EndInspector();
    });
}

void JsonTest::Start() {
    const std::string text = engine::PlayerPrefs::GetString(PP_KEY);
    ZorvLog::Info("read= " + text);
    const MyObj3 read = Zorv::ZorvJsonConvert::DeserializeObject<MyObj3>(text, MyObj3{});
    ZorvLog::Info("Read val = " + read.ToString());
}

void JsonTest::Save() {
    const MyObj3 fresh;
    const std::string json = Zorv::ZorvJsonConvert::SerializeObject(fresh, "");
    ZorvLog::Info("Old= " + fresh.ToString() + " -> oldJson = " + json);
    engine::PlayerPrefs::SetString(PP_KEY, json);
}

}  // namespace tester
