#pragma once
// Names for the cases of parameterised suites. Every INSTANTIATE_TEST_SUITE_P passes a name
// generator, and every parameter type has a PrintTo, so that ctest lists readable names that
// are the same in every build (see tests/README.md):
//
//   void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
//   INSTANTIATE_TEST_SUITE_P(Table, CaseTest, ::testing::ValuesIn(kCases), paramnames::printed);
//
// A generator of the suite's own that returns a name field is as good; the PrintTo still
// goes with it (ctest shows the printed parameter beside the name).

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace paramnames {

/// A case name made of text: letters and digits kept, each other run of characters one '_'
/// ("-1.5" reads "minus1_5", "a b" reads "a_b").
inline std::string fromText(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u))
            out += c;
        else if (c == '-' && (out.empty() || out.back() == '_'))
            out += "minus";
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

/// The name generator: the parameter as its PrintTo prints it.
struct Printed {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return fromText(::testing::PrintToString(info.param));
    }
};
inline constexpr Printed printed{};

/// For tables whose printed cases may read alike once made a name (texts, addresses): the
/// case's place in the table, then its text ("03_https_example_com").
struct Numbered {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string place = std::to_string(info.index);
        if (place.size() < 2) place.insert(0, "0");
        return place + "_" + fromText(::testing::PrintToString(info.param));
    }
};
inline constexpr Numbered numbered{};

}  // namespace paramnames
