// Opening the VIP terms' links: only http(s) addresses reach the browser; the sandbox records what was opened, and
// the terms popup opens the store's help page from its own text.
#include <gtest/gtest.h>

#include <ostream>

#include "Subscriptions/Scripts/SubscriptionTOSPopUp.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "platform/browser/Browser.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/browser/SandboxBrowser.h"
#include "support/LogRecorder.h"

namespace vip_test {
namespace {

// The address rows and the terms test check link opening from two sides. Each row goes through the
// static check, the sandbox's return value and the sandbox's record, and all three must agree with
// openable. The terms test first reads links out of rich text, then makes a sandbox the current
// browser so that OpenHelp can be followed to the address it opens.
struct Address {
    const char* name;
    const char* url;
    bool openable;
};
// GoogleTest finds this overload by argument lookup and prints the row's name in messages instead
// of the struct's raw bytes.
void PrintTo(const Address& a, std::ostream* os) { *os << a.name; }

class BrowserAddressTest : public ::testing::TestWithParam<Address> {};

TEST_P(BrowserAddressTest, OnlyWebAddressesAreOpened) {
    const Address& a = GetParam();
    EXPECT_EQ(platform::Browser::IsOpenable(a.url), a.openable);
    platform::SandboxBrowser sandbox;
    EXPECT_EQ(sandbox.OpenURL(a.url), a.openable);
    EXPECT_EQ(sandbox.opened.size(), a.openable ? 1u : 0u);
    if (!a.openable) {
        // The desktop opener is never started for these.
        platform::DesktopBrowser desktop;
        // The recorder must exist before the call, since the refusal has to log exactly one
        // warning.
        testsupport::LogRecorder log;
        EXPECT_FALSE(desktop.OpenURL(a.url));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Browser"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, BrowserAddressTest,
    ::testing::Values(Address{"Https", "https://support.google.com/googleplay/answer/7018481?hl=en", true},
                      Address{"Http", "http://example.com/", true}, Address{"Empty", "", false},
                      Address{"Script", "javascript:alert(1)", false}, Address{"File", "file:///etc/passwd", false},
                      Address{"ShellWords", "https://x.example/; rm -rf ~", false},
                      Address{"NoHost", "https:///path", false},
                      Address{"OptionLike", "--help", false}),
    [](const ::testing::TestParamInfo<Address>& info) { return std::string(info.param.name); });

TEST(TermsLinksTest, TheTermsOpenTheStoresHelpPageInTheBrowser) {
    // The last tag never closes its quote, so only the two complete links count, in text order.
    const auto links = Subscriptions::SubscriptionTOSPopUp::LinksOf(
        "a <link=\"https://one.example/a\">One</link> b <link=\"https://two.example/\">Two</link> <link=\"broken");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], "https://one.example/a");
    EXPECT_EQ(links[1], "https://two.example/");

    TextStrings::Instance()->Initialize("EN");
    auto sandbox = std::make_shared<platform::SandboxBrowser>();
    platform::Browser::SetCurrent(sandbox);
    Subscriptions::SubscriptionTOSPopUp::OpenHelp();
    // Reset before the assertions: a failing ASSERT leaves the test at once, and the sandbox would
    // stay current for later tests. The local shared pointer keeps the record readable.
    platform::Browser::SetCurrent(nullptr);
    ASSERT_EQ(sandbox->opened.size(), 1u);
    EXPECT_EQ(sandbox->opened[0], "https://support.google.com/googleplay/answer/7018481?hl=en");
}

}  // namespace
}  // namespace vip_test
