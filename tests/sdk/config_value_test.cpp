// The typed views of a remote value.

#include <gtest/gtest.h>

#include "sdk/remoteconfig/config_default.h"
#include "sdk/remoteconfig/config_document.h"
#include "sdk/remoteconfig/config_value.h"
#include "tests/param_names.h"

namespace {

using sdk::remoteconfig::ConfigDefault;
using sdk::remoteconfig::ConfigDocument;
using sdk::remoteconfig::ConfigValue;
using sdk::remoteconfig::ValueSource;

// Checks how the text kept for a remote value reads back as a boolean, a number, a string and a
// long. The table rows pass through the document parser first, so they cover both the text that
// parsing keeps for a JSON kind and the views over that text. The plain tests skip the parser and
// build values and defaults directly. Text that a view cannot read gives that view's zero instead
// of an error.
struct ViewCase {
    const char* json;  // the value as the document has it
    bool boolean;
    double number;
    const char* text;
};

// GoogleTest finds this overload by argument lookup, so a failing case is shown as its JSON and
// not as a dump of the struct's bytes.
void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.json;
}

class ConfigViewTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ConfigViewTest, EachViewReadsTheValueOrItsZero) {
    const ViewCase& c = GetParam();
    std::string error;
    // The fragment is spliced in as it stands, so a string row has to bring its own quotes: "yes"
    // with its quotes becomes {"k": "yes"}.
    auto values = ConfigDocument::parse(std::string("{\"k\": ") + c.json + "}", error);
    ASSERT_TRUE(values) << error;
    const ConfigValue v(values->at("k"), ValueSource::RemoteValue);
    EXPECT_EQ(v.BooleanValue(), c.boolean) << c.json;
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.number) << c.json;
    EXPECT_EQ(v.StringValue(), c.text) << c.json;
}

// Being non-zero is not enough for true: 1 is true, while 2 and 2.9 are false. Blanks round a
// number are tolerated, so " 7 " reads as 7 although its text keeps them. The string 1e999 is too
// large for a double and reads as 0, not infinity.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigViewTest,
    ::testing::Values(ViewCase{"true", true, 0, "true"}, ViewCase{"false", false, 0, "false"},
                      ViewCase{"1", true, 1, "1"}, ViewCase{"0", false, 0, "0"},
                      ViewCase{"2", false, 2, "2"}, ViewCase{"2.9", false, 2.9, "2.9"},
                      ViewCase{"-1.5", false, -1.5, "-1.5"}, ViewCase{"\"true\"", true, 0, "true"},
                      ViewCase{"\"TRUE\"", true, 0, "TRUE"}, ViewCase{"\"yes\"", true, 0, "yes"},
                      ViewCase{"\"on\"", true, 0, "on"}, ViewCase{"\"no\"", false, 0, "no"},
                      ViewCase{"\" 7 \"", false, 7, " 7 "}, ViewCase{"\"\"", false, 0, ""},
                      ViewCase{"\"abc\"", false, 0, "abc"}, ViewCase{"[1]", false, 0, "[1]"},
                      ViewCase{"{}", false, 0, "{}"}, ViewCase{"\"1e999\"", false, 0, "1e999"}),
    paramnames::numbered);

TEST(ConfigValue, TheLongViewTruncatesTowardZero) {
    EXPECT_EQ(ConfigValue("2.9", ValueSource::RemoteValue).LongValue(), 2);
    EXPECT_EQ(ConfigValue("-2.9", ValueSource::RemoteValue).LongValue(), -2);
    // 1e300 does not fit 64 bits, and a plain cast would be undefined, so the view stops at
    // 9.2e18, a little under the type's maximum of about 9.22e18.
    EXPECT_EQ(ConfigValue("1e300", ValueSource::RemoteValue).LongValue(), 9200000000000000000LL);
    EXPECT_EQ(ConfigValue().LongValue(), 0);
    EXPECT_EQ(ConfigValue().Source(), ValueSource::StaticValue);
}

TEST(ConfigDefault, KeepsTheTextOfEachKind) {
    EXPECT_EQ(ConfigDefault(true).text(), "true");
    EXPECT_EQ(ConfigDefault(1).text(), "1");
    EXPECT_EQ(ConfigDefault(2.5).text(), "2.5");
    EXPECT_EQ(ConfigDefault("").text(), "");
    EXPECT_EQ(ConfigDefault(std::string("x")).text(), "x");
}

}  // namespace
