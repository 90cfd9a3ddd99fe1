// Numbers as text: a double in full, in the fewest digits that read back the same.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace {

TEST(DoubleToString, PlainDigitsInFullWithAnExponentOnlyForHugeOrTinyMagnitudes) {
    struct Case {
        double value;
        const char* text;
    };
    // The rows sit on both sides of each switch to an exponent: 0.00001 is still plain while
    // 0.0000099 is not, and fifteen nines are plain while 1e15 is not. 0.1 + 0.2 needs all 17
    // digits, since "0.3" would read back as another double.
    const Case cases[] = {
        {1000000, "1000000"},
        {2.123456789, "2.123456789"},
        {123456789, "123456789"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5, "-2.5"},
        {0, "0"},
        {0.00001, "0.00001"},
        {0.0000099, "9.9e-06"},
        {999999999999999, "999999999999999"},
        {1e15, "1e+15"},
        {-3.25e20, "-3.25e+20"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::doubleToString(c.value), c.text) << c.text;
    EXPECT_EQ(engine::cat("value ", 1000000.0, " and ", 2.123456789),
              "value 1000000 and 2.123456789")
        << "cat writes doubles in full";
}

TEST(DoubleToString, ReadsBackAsTheSameDouble) {
    // The list includes the smallest subnormal, 4.9e-324, and the largest finite double, where
    // lost digits or a wrong exponent would show first.
    for (double v : {1.0 / 3, 2.0 / 3 * 1e14, 6.02214076e23, 1.602e-19, 4.9e-324,
                     1.7976931348623157e308, 123.456, 1e-5, 0.1}) {
        const std::string text = engine::doubleToString(v);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        // The comparison is exact on purpose: a tolerance would hide a missing last digit.
        EXPECT_EQ(back, v) << text;
    }
}

}  // namespace
