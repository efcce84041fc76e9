/*
 * Checks the text and vector helpers by example: distances on the ground plane, digits in two
 * scripts, the validators and the cleaning of mobile numbers.
 */
#include "frame/common/StringExtension.h"
#include "frame/common/VectorExtensions.h"
#include "support/EngineTest.h"

using namespace Common::Extensions::StringExtension;
using namespace Common::Extensions::VectorExtensions;

TEST(VectorExtensionsTest, TheGroundPlaneIgnoresHeight) {
    // The sides are 3 and 4, so the distance is 5; the heights 5 and -2 don't enter into it.
    EXPECT_FLOAT_EQ(DistanceXZ({0, 5, 0}, {3, -2, 4}), 5);
    // 1.0000001f is the next float above 1, so this needs a tolerance and not an exact comparison.
    EXPECT_TRUE(ApproximatelyXZ({1, 0, 1}, {1.0000001f, 100, 1}));
    EXPECT_FALSE(Approximately({1, 0, 1}, {1, 100, 1}));
}

TEST(StringExtensionTest, WritesNumbersInEitherScript) {
    EXPECT_EQ(ToCachNumberString(26, false), "26");
    EXPECT_EQ(ToCachNumberString(12, true), "\u06F1\u06F2");
    // These digits come from another Unicode block than those for 12 above: alike in meaning, but
    // not equal as text. The minus stays in front as plain ASCII.
    EXPECT_EQ(ToCachNumberString(-120, true), "-\u0661\u0662\u0660");
}

TEST(StringExtensionTest, TellsGoodTextsFromBad) {
    // The lists hold the texts for which a check returns true and false. The text of 100000
    // letters shows that the email check copes with long input.
    const struct {
        bool (*check)(std::string_view);
        std::vector<std::string> yes;
        std::vector<std::string> no;
    } cases[] = {
        {IsValidName, {"Queen Ant"}, {"", " \t", "a_b", "a\\b"}},
        {IsValidText, {"", "it's (fine)"}, {"a{", "\""}},
        {IsInvalidPassword, {"a-b"}, {"", "a_b"}},
        {IsPhoneNumber, {"+123456789"}, {"123456789", "+1234567890"}},
        {IsMobilePhoneNumber, {"09123456789", "9123456789"}, {"8123456789"}},
        {IsValidEmail,
         {"a@b.example", "First.Last+x@a-b.c.EXAMPLE", "\"a b\"@[127.0.0.1]"},
         {"a..b@c.example", "a+@c.example", "a@example", "a@b.c", "\"a\\\"@b.example", std::string(100000, 'a')}},
    };
    for (const auto& [check, yes, no] : cases) {
        for (const std::string& text : yes) EXPECT_TRUE(check(text)) << text;
        for (const std::string& text : no) EXPECT_FALSE(check(text)) << text;
    }
}

TEST(StringExtensionTest, StripsThePrefixesOfAMobileNumber) {
    // Spaces go first, then +98 or a leading 0, which leaves ten digits that start with 9. What
    // doesn't fit that form gives nullopt.
    EXPECT_EQ(GetFormatedMobilePhoneNumber("+98 912 345 6789"), "9123456789");
    EXPECT_EQ(GetFormatedMobilePhoneNumber("0912 345 6789"), "9123456789");
    EXPECT_EQ(GetFormatedMobilePhoneNumber("12345"), std::nullopt);
}
