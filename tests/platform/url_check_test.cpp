// Which addresses the game may hand to the desktop or download from.

#include <gtest/gtest.h>

#include "engine/platform/url_check.h"
#include "tests/param_names.h"

namespace {

// Runs UrlCheck::isWebAddress over a table of addresses, each marked as allowed or not, then
// checks the length limit and the scheme parser on their own. Allowed rows are http or https with
// a host and plain characters; the refused ones each break some part of that. A refusal must also
// give a reason, which the test prints on a mismatch.
struct Case {
    const char* url;
    bool allowed;
};

// Makes GoogleTest show the address of a failing row instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.url;
}

class UrlCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(UrlCheckTest, AllowsOnlyPlainWebAddresses) {
    const Case& c = GetParam();
    std::string reason;
    EXPECT_EQ(engine::UrlCheck::isWebAddress(c.url, &reason), c.allowed) << c.url << ": " << reason;
    // The reason is only required for a refusal; nothing is asked of it for an allowed address.
    if (!c.allowed) {
        EXPECT_FALSE(reason.empty());
    }
}

// Allowed rows come first. Then follow wrong or missing schemes and hosts, characters such as $,
// quotes, spaces and line breaks, broken percent escapes (%20 passes, while %zz and %4 lack two
// hex digits) and a host with a non-ASCII letter. Addresses contain characters that test names may
// not, so a separate name generator is passed.
INSTANTIATE_TEST_SUITE_P(
    Table, UrlCheckTest,
    ::testing::Values(
        Case{"https://play.google.com/store/apps/details?id=com.maker.game&hl=en", true},
        Case{"http://example.com", true}, Case{"HTTPS://EXAMPLE.COM/A", true},
        Case{"https://user@example.com:8080/a/b#frag", true},
        Case{"https://example.com/a%20b", true}, Case{"http://[::1]:80/x", true},
        Case{"javascript:alert(1)", false}, Case{"JavaScript:alert(1)", false},
        Case{"file:///etc/passwd", false}, Case{"file:relative", false},
        Case{"ftp://example.com/x", false}, Case{"data:text/html,hi", false}, Case{"", false},
        Case{"example.com", false}, Case{"http://", false}, Case{"http:///path", false},
        Case{"https:example.com", false}, Case{"https://:80/x", false},
        Case{"https://example.com/$(reboot)", false}, Case{"https://example.com/`id`", false},
        Case{"https://example.com/a;rm", false}, Case{"https://example.com/a|b", false},
        Case{"https://example.com/a>b", false}, Case{"https://example.com/a b", false},
        Case{"https://example.com/a\nb", false}, Case{"https://example.com/a'b", false},
        Case{"https://example.com/a\"b", false}, Case{"https://example.com/a\\b", false},
        Case{"https://example.com/%zz", false}, Case{"https://example.com/%4", false},
        Case{"https://exämple.com", false}),
    paramnames::numbered);

TEST(UrlCheck, RefusesOverlongAddresses) {
    const std::string base = "https://example.com/";
    // The base has 20 characters, so 2028 more make exactly 2048, the longest length allowed; one
    // more is refused.
    EXPECT_TRUE(engine::UrlCheck::isWebAddress(base + std::string(2048 - base.size(), 'a')));
    EXPECT_FALSE(engine::UrlCheck::isWebAddress(base + std::string(2049 - base.size(), 'a')));
}

TEST(UrlCheck, SchemeIsLowerCasedAndEmptyWithoutOne) {
    EXPECT_EQ(engine::UrlCheck::scheme("HTTPS://x"), "https");
    EXPECT_EQ(engine::UrlCheck::scheme("file:///x"), "file");
    // Without a colon there is no scheme, and the answer is empty rather than the whole text.
    EXPECT_EQ(engine::UrlCheck::scheme("no scheme here"), "");
    // Nothing stands before the colon, so this counts as having no scheme.
    EXPECT_EQ(engine::UrlCheck::scheme(":x"), "");
    // A scheme has to begin with a letter, so a leading digit makes it none at all.
    EXPECT_EQ(engine::UrlCheck::scheme("1http://x"), "");
}

}  // namespace
