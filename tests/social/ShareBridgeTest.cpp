// The share and mail bridges: which platform path a share takes (the text-share plug-in on Android whatever the
// social flag says, the share sheet elsewhere), that the mail reaches the mail path with an empty caption, and the
// desktop's mailto: address: every text encoded so that no subject or body adds a field, bodies cut at a whole
// character to fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"
#include "platform/device/TestDevice.h"
#include "platform/share/DesktopShare.h"
#include "platform/share/SandboxShare.h"
#include "support/ParamNames.h"

namespace social_test {
namespace {

using Kind = platform::SandboxShare::Kind;
using platform::RuntimePlatform;

// Swaps the process-wide share and device for doubles, so that a share or mail asked of
// ZorvSocialShareUtility ends as an entry in share->calls instead of opening anything. A test
// picks its platform by writing device->platform before the call under test.
class ShareBridgeTest : public ::testing::Test {
protected:
    // The two doubles are made by their member initializers, which run before this body, so both
    // pointers are already set when they are installed.
    ShareBridgeTest() {
        platform::Share::SetCurrent(share);
        platform::Device::SetCurrent(device);
    }
    // The installed share and device are global and outlive a test, so they are withdrawn here;
    // the next test brings its own doubles with an empty call list.
    ~ShareBridgeTest() override {
        platform::Share::SetCurrent(nullptr);
        platform::Device::SetCurrent(nullptr);
    }

    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
    std::shared_ptr<platform::TestDevice> device = std::make_shared<platform::TestDevice>();
};

struct PathCase {
    const char* name;
    RuntimePlatform platform;
    bool fbShare;
    Kind kind;
    /// The caption reaches the call as its caption (the plug-in) or as its subject (the sheet).
    bool captionAsSubject;
};

// GoogleTest finds this through the namespace of PathCase and prints the name when a case fails.
// Without it the struct would show up as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class SharePathTest : public ShareBridgeTest, public ::testing::WithParamInterface<PathCase> {};

// Runs one share per case and checks which field the caption landed in. The other field must be
// empty, so a caption sent as both caption and subject fails too.
TEST_P(SharePathTest, AShareTakesItsPlatformsPathWithTheTextsAsGiven) {
    const PathCase& c = GetParam();
    // Has to come before ShareMedia, since the path is chosen during that call.
    device->platform = c.platform;
    Zorv::ZorvSocialShareUtility::ShareMedia("Plinkory", "Having fun shooting bubbles in Plinkory! plk.example/go",
                                             c.fbShare);
    // An ASSERT rather than an EXPECT, because the next line indexes calls[0] and an empty list
    // would make that undefined.
    ASSERT_EQ(share->calls.size(), 1u);
    const platform::SandboxShare::Call& call = share->calls[0];
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_EQ(call.message, "Having fun shooting bubbles in Plinkory! plk.example/go");
    if (c.captionAsSubject) {
        EXPECT_EQ(call.subject, "Plinkory");
        EXPECT_EQ(call.caption, "");
    } else {
        EXPECT_EQ(call.caption, "Plinkory");
        EXPECT_EQ(call.subject, "");
        EXPECT_EQ(call.filtersOrRecipients, "");
    }
}

// The two Android cases differ just in the flag and expect the same result: with the flag true,
// "Plinkory" still arrives as the caption of a TextShare with an empty subject. The lambda turns
// each name into part of the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Platforms, SharePathTest,
    ::testing::Values(PathCase{"AndroidPlain", RuntimePlatform::Android, false, Kind::TextShare, false},
                      PathCase{"AndroidAskedForTheSocialNetwork", RuntimePlatform::Android, true, Kind::TextShare,
                               false},
                      PathCase{"IPhonePlain", RuntimePlatform::IPhonePlayer, false, Kind::ShareSheet, true},
                      PathCase{"Desktop", RuntimePlatform::LinuxPlayer, false, Kind::ShareSheet, true}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// The three mails go through one double without clearing it, so the calls add up to three and the
// loop below checks them all against the same texts. The line break in the message has to arrive
// unencoded, as encoding belongs to the mailto: address.
TEST_F(ShareBridgeTest, AMailGoesToTheMailPathWithAnEmptyCaptionOnEveryPlatform) {
    for (RuntimePlatform p : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer}) {
        device->platform = p;
        Zorv::ZorvSocialShareUtility::SendMail("Plinkory support", "Hello\nmy gems are gone", "help@plk.example");
    }
    ASSERT_EQ(share->calls.size(), 3u);
    for (const platform::SandboxShare::Call& call : share->calls) {
        EXPECT_EQ(call.kind, Kind::Mail);
        EXPECT_EQ(call.caption, "");
        EXPECT_EQ(call.subject, "Plinkory support");
        EXPECT_EQ(call.message, "Hello\nmy gems are gone");
        EXPECT_EQ(call.filtersOrRecipients, "help@plk.example");
    }
}

struct MailToCase {
    const char* name;
    const char* recipients;
    const char* subject;
    const char* body;
    const char* address;
};

void PrintTo(const MailToCase& c, std::ostream* os) { *os << c.name; }

class MailToTest : public ::testing::TestWithParam<MailToCase> {};

TEST_P(MailToTest, TheAddressCarriesEveryTextEncoded) {
    const MailToCase& c = GetParam();
    EXPECT_EQ(platform::Share::MailToAddress(c.recipients, c.subject, c.body), c.address);
}

// An empty subject or body drops its field, and the first field left takes the question mark: no
// subject and "x y" give "?body=x%20y". In a subject, "&", "=" and "@" become %26, %3D and %40, so
// "a&cc=..." stays subject text. Among recipients "@" and "," are kept, but "?" becomes %3F, so a
// bcc written there starts no query. Bytes outside ASCII are encoded one by one: \xc3\xa9 gives
// %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    Mails, MailToTest,
    ::testing::Values(
        MailToCase{"Plain", "help@plk.example", "Hi", "Body", "mailto:help@plk.example?subject=Hi&body=Body"},
        MailToCase{"TwoRecipients", "a@x.example,b@x.example", "", "", "mailto:a@x.example,b@x.example"},
        MailToCase{"NoSubject", "a@x.example", "", "x y", "mailto:a@x.example?body=x%20y"},
        MailToCase{"FieldsInTheSubjectStayText", "a@x.example", "a&cc=evil@x.example", "",
                   "mailto:a@x.example?subject=a%26cc%3Devil%40x.example"},
        MailToCase{"QueryInTheRecipients", "a@x.example?bcc=evil@x.example", "", "",
                   "mailto:a@x.example%3Fbcc%3Devil@x.example"},
        MailToCase{"LineBreaksAndUnicode", "a@x.example", "", "\xc3\xa9\r\n", "mailto:a@x.example?body=%C3%A9%0D%0A"}),
    [](const ::testing::TestParamInfo<MailToCase>& info) { return std::string(info.param.name); });

TEST(DesktopMailTest, ALongBodyIsCutAtAWholeCharacterToFitTheAddress) {
    // Two-byte characters encode to six bytes each, so the cut lands at a character's edge or not at all.
    std::string body;
    // 10,000 characters of two bytes make 20,000 bytes, which would take 60,000 once encoded.
    for (int i = 0; i < 10000; ++i) body += "\xc3\xa9";
    const std::string address = platform::DesktopShare::FittedMailAddress("a@x.example", "S", body);
    // Stops the test on an empty address, where size() - 6 below would wrap around and substr
    // would throw.
    ASSERT_FALSE(address.empty());
    EXPECT_LE(address.size(), platform::DesktopShare::MAX_MAILTO_BYTES);
    // At most five bytes may stay unused. One more character needs six, so the body was cut no
    // shorter than necessary.
    EXPECT_GT(address.size(), platform::DesktopShare::MAX_MAILTO_BYTES - 6);
    const std::string tail = address.substr(address.size() - 6);
    // A cut between the two bytes of a character would leave "%A9%C3" as the last six bytes
    // instead.
    EXPECT_EQ(tail, "%C3%A9");
}

TEST(DesktopMailTest, RecipientsTooLongForAnAddressOpenNoMail) {
    // The recipients alone are as long as the whole limit, so with "mailto:" in front the address
    // is too long even if the body is cut to nothing. The expected answer is an empty string, not
    // shortened recipients.
    const std::string recipients(platform::DesktopShare::MAX_MAILTO_BYTES, 'a');
    EXPECT_EQ(platform::DesktopShare::FittedMailAddress(recipients, "", "body"), "");
}

// The pointer form of dynamic_cast gives null on a wrong type, so each check proves which kind of
// share Select made current. An unknown name is reported by false.
TEST(ShareSelectTest, TheFlagPicksTheSandboxOrTheDesktop) {
    EXPECT_TRUE(platform::Share::Select("sandbox"));
    EXPECT_NE(dynamic_cast<platform::SandboxShare*>(&platform::Share::Current()), nullptr);
    EXPECT_TRUE(platform::Share::Select("desktop"));
    EXPECT_NE(dynamic_cast<platform::DesktopShare*>(&platform::Share::Current()), nullptr);
    EXPECT_FALSE(platform::Share::Select("phone"));
}

}  // namespace
}  // namespace social_test
