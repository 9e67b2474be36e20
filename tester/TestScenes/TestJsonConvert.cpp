/*
 * Start fills a set, checks it, sends it through Serialize and Deserialize and checks the result
 * again, logging each stage. Whatever the set held beforehand is logged and then cleared; a failed
 * second check adds two error lines, the first with the platform's name.
 */
#include "tester/TestScenes/TestJsonConvert.h"

#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace tester {
namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

bool TestJsonConvert::Check() const { return data == std::set<std::string>{"1", "2", "3"}; }

void TestJsonConvert::Start() {
    ZorvLog::Info("TestJsonConvert: " + ZorvExtensions::ToZorvString(data));
    data.clear();
    // Five inserts with two repeats leave three members, because a std::set drops duplicates.
    for (const char* member : {"1", "2", "3", "1", "3"}) data.insert(member);
    ZorvLog::Info(std::string("TestJsonConvert: ") + TrueFalse(Check()) + " : Before " +
                  ZorvExtensions::ToZorvString(data));
    const std::string json = Zorv::ZorvJsonConvert::Serialize(data, "");
    // The parsed result replaces data, so the second Check judges the round trip and not the set
    // filled above.
    data = Zorv::ZorvJsonConvert::Deserialize<std::set<std::string>>(json, {});
    const bool ok = Check();
    ZorvLog::Info(std::string("TestJsonConvert: ") + TrueFalse(ok) + " : After " + ZorvExtensions::ToZorvString(data));
    if (!ok) {
        const Zorv::ZorvIdentifiers* identifiers = Zorv::ZorvIdentifiers::Instance();
        const std::string platform = identifiers != nullptr ? identifiers->Platform() : std::string();
        ZorvLog::Error("Json convert failed on " + platform);
        ZorvLog::Error(std::string(TrueFalse(ok)) + " : After " + ZorvExtensions::ToZorvString(data));
    }
}

}  // namespace tester
