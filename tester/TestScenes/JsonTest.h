#pragma once
// Reads a nested record from the plain key "ttt" with the JSON reader and logs it; Save writes a fresh one there.
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "engine/core/Component.h"
#include "tester/TestScenes/TestSceneGui.h"

namespace tester {

class JsonTest : public engine::Component {
public:
    static constexpr const char* PP_KEY = "ttt";

    struct MyObj1 {
        std::string val1 = "val1";
        std::string ToString() const;
    };
    struct MyObj2 {
        std::string val2 = "val2";
        std::string ToString() const;
    };
    struct MyObj3 {
        std::string val3 = "val3";
        MyObj1 obj1;
        MyObj2 obj2;
        std::string ToString() const;
    };

    /// Stores a new record's JSON under "ttt".
    void Save();

protected:
    void Awake() override;
    void Start() override;

private:
    ScopedDrawer inspector;
};

ZORV_RECORD(JsonTest::MyObj1, val1)
ZORV_RECORD(JsonTest::MyObj2, val2)
ZORV_RECORD(JsonTest::MyObj3, val3, obj1, obj2)

}  // namespace tester
