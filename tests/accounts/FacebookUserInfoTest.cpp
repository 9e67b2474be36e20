// A graph user read from its JSON: the members the session reads, the age range's missing bounds, and the replies
// that are no user.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scripts/HelperClass/FacebookUserInfo.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

// Parses literal graph replies and compares the resulting user record field by field, with no
// network or fixture involved. FromJson returns an optional: a reply without a usable id gives no
// record at all, while an odd gender or birthday merely leaves that one field unknown. Nested
// members such as location.name and picture.data.url end up as plain text fields, and the birthday
// is read month first, so 12/10/1985 is day 10 of month 12. Two parameterized suites cover the age
// range text and the refused records.
TEST(FacebookUserInfoTest, TheProfileMembersAreReadFromTheirGraphKeys) {
    const auto user = FacebookUserInfo::FromJson(nlohmann::json::parse(R"({
        "id": "1000000001", "name": "Ada Lovelace", "first_name": "Ada", "last_name": "Lovelace",
        "email": "ada@example.org", "gender": "female", "birthday": "12/10/1985", "link": "https://fb.example/ada",
        "location": {"id": "1", "name": "London"}, "picture": {"data": {"url": "https://pics.example/ada"}}})"));
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->Name, "Ada Lovelace");
    EXPECT_EQ(user->FirstName, "Ada");
    EXPECT_EQ(user->LastName, "Lovelace");
    EXPECT_EQ(user->Email, "ada@example.org");
    EXPECT_EQ(user->Gender, FacebookGender::Female);
    ASSERT_TRUE(user->Birthday.has_value());
    EXPECT_EQ(user->Birthday->Month(), 12);
    EXPECT_EQ(user->Birthday->Day(), 10);
    EXPECT_EQ(user->Birthday->Year(), 1985);
    EXPECT_EQ(user->ProfileUrl, "https://fb.example/ada");
    EXPECT_EQ(user->Location, "London");
    EXPECT_EQ(user->PictureUrl, "https://pics.example/ada");
}

// The range is the expected text in the form min-max, or empty when the reply has no age range.
struct AgeRangeCase {
    const char* name;
    const char* json;
    const char* range;
};

class AgeRangeTest : public ::testing::TestWithParam<AgeRangeCase> {};

TEST_P(AgeRangeTest, MissingBoundsReadAsZeroAndAThousand) {
    const auto user = FacebookUserInfo::FromJson(nlohmann::json::parse(GetParam().json));
    // Asserted, not merely expected, because dereferencing an empty optional on the next line
    // would be undefined behaviour.
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->AgeRange, GetParam().range);
}

// A lone minimum of 21 is completed to 21-1000 and a lone maximum of 17 to 0-17. Without the
// age_range member the text stays empty and does not become 0-1000.
INSTANTIATE_TEST_SUITE_P(Ranges, AgeRangeTest,
                         ::testing::Values(AgeRangeCase{"both", R"({"id":"1","age_range":{"min":18,"max":20}})",
                                                        "18-20"},
                                           AgeRangeCase{"min only", R"({"id":"1","age_range":{"min":21}})", "21-1000"},
                                           AgeRangeCase{"max only", R"({"id":"1","age_range":{"max":17}})", "0-17"},
                                           AgeRangeCase{"none", R"({"id":"1"})", ""}),
                         testsupport::CaseName());

struct NoUserCase {
    const char* name;
    const char* json;
};

class NoUserTest : public ::testing::TestWithParam<NoUserCase> {};

TEST_P(NoUserTest, ARecordWithoutAnIdThatCanStandInAnAddressIsNoUser) {
    // Each text is valid JSON, so parse does not throw and the refusal comes from FromJson itself.
    EXPECT_FALSE(FacebookUserInfo::FromJson(nlohmann::json::parse(GetParam().json)).has_value());
}

// A number is not converted to text, so 123 is refused. An id holding a slash or a question mark
// rejects the whole record; it is not trimmed down to its leading 1. An array at the top level is
// refused as well, without an exception.
INSTANTIATE_TEST_SUITE_P(Records, NoUserTest,
                         ::testing::Values(NoUserCase{"no id", R"({"name":"x"})"},
                                           NoUserCase{"numeric id", R"({"id":123})"},
                                           NoUserCase{"path in id", R"({"id":"1/../../oauth"})"},
                                           NoUserCase{"query in id", R"({"id":"1?access_token=x"})"},
                                           NoUserCase{"not an object", R"(["1"])"}),
                         testsupport::CaseName());

TEST(FacebookUserInfoTest, AnUnknownGenderOrAnUndatedBirthdayStayUnknown) {
    const auto user =
        FacebookUserInfo::FromJson(nlohmann::json::parse(R"({"id":"7","gender":"custom","birthday":"12/10"})"));
    // The record itself has to survive: the id 7 is enough for a user, whatever the other members
    // hold.
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->Gender, FacebookGender::Unknown);
    // The text 12/10 has no year, and a partial date is dropped as a whole instead of being filled
    // up with a default year.
    EXPECT_FALSE(user->Birthday.has_value());
}

}  // namespace
}  // namespace accounts_test
