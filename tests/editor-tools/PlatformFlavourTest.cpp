// The build tools' check of the store flavour in the library settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorToolsFixture.h"
#include "Scripts/TesterTool/SetAndroidPlatform.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "support/ParamNames.h"

namespace editor_test {
namespace {

using Platform = Zorv::ZorvLibSetting::AndroidPlatform;

// Sets a store platform and an underground flag in the library settings, runs the validation and
// compares the Info lines it logs, in order, with a flavour line and the closing line. The flag
// changes the flavour line for Amazon, while Google gives the same line with it on or off.
struct FlavourCase {
    std::string name;
    Platform platform;
    bool underground;
    std::string line;
};

class PlatformFlavourTest : public EditorTest, public ::testing::WithParamInterface<FlavourCase> {
protected:
    // The settings are changed through static calls and belong to no test object, so without this
    // reload the last flavour would carry over into later tests.
    ~PlatformFlavourTest() override { Zorv::ZorvLibSetting::Reload(); }
};

TEST_P(PlatformFlavourTest, ValidateNamesTheFlavourThenSaysValidated) {
    Zorv::ZorvLibSetting::setAndroidPlatform(GetParam().platform);
    Zorv::ZorvLibSetting::setAmazonUnderground(GetParam().underground);
    log.Clear();
    SetAndroidPlatform::Validate();
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{GetParam().line, "---Validated ---"}));
}

INSTANTIATE_TEST_SUITE_P(
    Flavours, PlatformFlavourTest,
    ::testing::Values(FlavourCase{"google", Platform::GOOGLE, false, "--- Google ---"},
                      FlavourCase{"google ignores underground", Platform::GOOGLE, true, "--- Google ---"},
                      FlavourCase{"amazon", Platform::AMAZON, false, "--- Amazon ---"},
                      FlavourCase{"amazon underground", Platform::AMAZON, true, "--- Amazon  Underground ---"}),
    testsupport::CaseName());

}  // namespace
}  // namespace editor_test
