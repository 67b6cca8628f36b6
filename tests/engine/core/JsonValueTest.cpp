/*
 * Parses JSON text with nlohmann::json and reads it as C++ types, checking that a number inside
 * the target's range converts and one outside it throws std::out_of_range. Scalars go through
 * JsonValue::Get. Vectors and colours go through json's own get, where one bad component must fail
 * the whole read.
 */
#include "engine/core/JsonValue.hpp"
#include "engine/core/MathJson.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace Engine {
namespace {

using nlohmann::json;

TEST(JsonValueTest, NumbersThatFitAreReadAndFractionsCutTowardsZero) {
    EXPECT_EQ(JsonValue::Get<int>(json::parse("2147483647")), 2147483647);
    EXPECT_EQ(JsonValue::Get<int>(json::parse("-2147483648")), std::numeric_limits<int>::min());
    EXPECT_EQ(JsonValue::Get<int>(json::parse("-7.9")), -7);
    // The fraction is cut before the sign matters: -0.5 becomes 0 and is accepted, while -1.5 in
    // the next test becomes -1 and is refused.
    EXPECT_EQ(JsonValue::Get<unsigned>(json::parse("-0.5")), 0u);
    // The ".0" makes the parser store a double, and -2^63 is exactly representable as one, so the
    // lowest int64 must still pass.
    EXPECT_EQ(JsonValue::Get<std::int64_t>(json::parse("-9223372036854775808.0")),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(JsonValue::Get<std::uint8_t>(json::parse("255")), 255);
    EXPECT_EQ(JsonValue::Get<std::uint64_t>(json::parse("18446744073709551615")),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(JsonValue::Get<std::int64_t>(json::parse("-9223372036854775808")),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_FLOAT_EQ(JsonValue::Get<float>(json::parse("3.4e38")), 3.4e38f);
    EXPECT_DOUBLE_EQ(JsonValue::Get<double>(json::parse("1e300")), 1e300);
    EXPECT_EQ(JsonValue::Get<std::string>(json::parse("\"text\"")), "text");
}

TEST(JsonValueTest, NumbersOutOfTheTypesRangeAreRefusedNotWrapped) {
    // The target type is a template argument and cannot be table data, so each case carries a
    // function that names it.
    struct Case {
        const char* text;
        std::function<void(const json&)> read;
    };
    // The text decides how the parser stores a number: the 21-digit integer overflows 64 bits and
    // becomes a double, and 18446744073709551615 is kept as unsigned. 9223372036854775808.0 is
    // 2^63, one past the int64 maximum. That maximum rounds up to the same double, so a plain
    // "greater than max" test in doubles would let it through.
    const Case cases[] = {
        {"2147483648", [](const json& j) { JsonValue::Get<int>(j); }},
        {"-2147483649", [](const json& j) { JsonValue::Get<int>(j); }},
        {"1e20", [](const json& j) { JsonValue::Get<int>(j); }},
        {"100000000000000000000", [](const json& j) { JsonValue::Get<std::int64_t>(j); }},
        {"18446744073709551615", [](const json& j) { JsonValue::Get<std::int64_t>(j); }},
        {"9223372036854775808.0", [](const json& j) { JsonValue::Get<std::int64_t>(j); }},
        {"-1", [](const json& j) { JsonValue::Get<unsigned>(j); }},
        {"-1.5", [](const json& j) { JsonValue::Get<unsigned>(j); }},
        {"256", [](const json& j) { JsonValue::Get<std::uint8_t>(j); }},
        {"1e39", [](const json& j) { JsonValue::Get<float>(j); }},
        {"-1e39", [](const json& j) { JsonValue::Get<float>(j); }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.read(json::parse(c.text)), std::out_of_range) << c.text;
    // A wrong JSON type is a different error from a bad range: the string "7" is not parsed as a
    // number and true does not count as 1.
    EXPECT_THROW(JsonValue::Get<int>(json("7")), std::invalid_argument);
    EXPECT_THROW(JsonValue::Get<float>(json(true)), std::invalid_argument);
}

TEST(JsonValueTest, MathsTypesCheckEveryComponent) {
    EXPECT_THROW(json::parse("[1, 2, 1e39]").get<Vector3>(), std::out_of_range);
    EXPECT_THROW(json::parse("[1, 3000000000]").get<Vector2Int>(), std::out_of_range);
    EXPECT_THROW(json::parse("[0, 0, 0, 300]").get<Color32>(), std::out_of_range);
    EXPECT_EQ(json::parse("[1, -2, 3]").get<Vector3Int>(), Vector3Int(1, -2, 3));
}

} // namespace
} // namespace Engine
