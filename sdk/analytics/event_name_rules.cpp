/*
 * Tests a name against the rules in turn and stops at the first one broken, so reason names a
 * single fault. An accepted name leaves reason untouched.
 */
#include "sdk/analytics/event_name_rules.h"

#include <cctype>

namespace sdk::analytics {
namespace {

bool fail(std::string* reason, const char* text) {
    if (reason) *reason = text;
    return false;
}

}  // namespace

bool EventNameRules::check(std::string_view name, std::string* reason) {
    if (name.empty()) return fail(reason, "the name is empty");
    if (name.size() > kMaxLength) return fail(reason, "the name is longer than 40 characters");
    // The cast matters because isalpha is undefined for negative char values.
    const auto first = static_cast<unsigned char>(name[0]);
    if (!std::isalpha(first) && name[0] != '_')
        return fail(reason, "the name must start with a letter or an underscore");
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are refused first, so the locale cannot let accented letters through.
        if (u >= 0x80 || (!std::isalnum(u) && c != '_'))
            return fail(reason, "the name may only have letters, digits and underscores");
    }
    for (std::string_view reserved : {"firebase_", "google_", "ga_"})
        if (name.substr(0, reserved.size()) == reserved)
            return fail(reason, "the name starts with a prefix the service keeps for itself");
    return true;
}

}  // namespace sdk::analytics
