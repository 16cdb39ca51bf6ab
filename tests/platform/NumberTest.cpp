// Tests of half-even rounding and of reading a 16-bit number from typed text.
#include "platform/NumberParse.h"
#include "platform/Rounding.h"

#include <gtest/gtest.h>

#include <string>

namespace corridane {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and
    // 2.5001 round to the nearer integer. -0.5 gives a negative zero, which compares equal to 0.
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {-0.5, 0}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {12, 12},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(ParseInt16, AcceptsTypedNumbers)
{
    // Spaces and tabs around the number are dropped. A fraction is rounded half-even, so 32766.5
    // gives 32766 and -32768.5 gives -32768. "2.50000000000000000001" gives 3, which shows that
    // digits past the half count even where a double could not hold them.
    const std::pair<std::string, int> cases[] = {
        {"0", 0},           {"12", 12},         {"  7\t", 7},
        {"-3", -3},         {"+9", 9},          {"2.5", 2},
        {"3.5", 4},         {"-2.5", -2},       {"2.50000000000000000001", 3},
        {"1.49", 1},        {".5", 0},          {"4.", 4},
        {"32767", 32767},   {"-32768", -32768}, {"-32768.5", -32768},
        {"32766.5", 32766}, {"0007", 7},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ParseInt16(text);
        ASSERT_TRUE(parsed.has_value()) << '"' << text << '"';
        EXPECT_EQ(*parsed, expected) << '"' << text << '"';
    }
}

TEST(ParseInt16, RefusesWhatIsNotANumberInRange)
{
    // "32767.5" rounds half-even to 32768, one past the largest 16-bit value, so it is refused
    // like "32768".
    const std::string cases[] = {
        "",
        "   ",
        "-",
        "+",
        ".",
        "abc",
        "12a",
        "1 2",
        "--1",
        "+-1",
        "1.2.3",
        "1e3",
        "0x10",
        "32768",
        "-32769",
        "32767.5",
        "99999999999999999999999",
        "1,5",
    };
    for (const auto& text : cases) EXPECT_FALSE(ParseInt16(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace corridane
