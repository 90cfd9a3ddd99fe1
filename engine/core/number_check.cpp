/*
 * Runs the text through the whole-string parsers of strings.h, then checks the value against
 * bounds that both count as inside. Text that is no number and a number out of range get the same
 * sentence in why, which is left untouched on success.
 */
#include "engine/core/number_check.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

std::string refusal(std::string_view text, std::string_view what, const std::string& lo,
                    const std::string& hi) {
    return cat("'", text, "' is not ", what, " from ", lo, " to ", hi);
}

}  // namespace

std::optional<double> readNumber(std::string_view text, const NumberRange& range,
                                 std::string& why) {
    const std::optional<double> v = parseDouble(text);
    // Written so that NaN fails too.
    if (v && *v >= range.lo && *v <= range.hi) return v;
    why = refusal(text, range.what, doubleToString(range.lo), doubleToString(range.hi));
    return std::nullopt;
}

std::optional<long long> readWholeNumber(std::string_view text, long long lo, long long hi,
                                         std::string_view what, std::string& why) {
    // A value too large for long long already fails to parse, so it is refused like one past hi.
    const std::optional<long long> v = parseInt(text);
    if (v && *v >= lo && *v <= hi) return v;
    why = refusal(text, what, std::to_string(lo), std::to_string(hi));
    return std::nullopt;
}

}  // namespace engine
