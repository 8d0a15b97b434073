/*
 * Checks stream splitting and integer parsing on in-memory text, with each LineReader case getting
 * a fresh stream and reader so no carriage return state carries over.
 */
#include "text/Integer.h"
#include "text/LineReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

namespace voskell {
namespace {

using namespace std::string_literals;

TEST(LineReader, EndsLinesAtAllThreeMarksAndKeepsEveryOtherByte) {
    // In the fourth case the first and last LF each complete a CR LF and are dropped, leaving
    // three empty lines. The `s` suffix keeps the text after the NUL.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\n\r\r\n", {"a", "", "", ""}},
        {" A\0\xff\t \n"s, {" A\0\xff\t "s}},
    };
    for (const auto& [text, expected] : cases) {
        std::istringstream input(text);
        LineReader reader(input);
        std::vector<std::string> lines;
        while (const auto line = reader.readLine()) lines.push_back(*line);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(Integer, TakesOnlyAWholeNumberThatFits) {
    EXPECT_EQ(parseInteger<std::int32_t>("2147483647"), INT32_MAX);
    EXPECT_EQ(parseInteger<std::int32_t>("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseInteger<std::int32_t>("0000000000007"), 7);
    // "0x6" fails because parsing stops at the x, short of the end.
    for (const char* text : {"", "-", "+6", " 6", "6 ", "6x", "0x6", "2147483648", "-2147483649"}) {
        EXPECT_EQ(parseInteger<std::int32_t>(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace voskell
