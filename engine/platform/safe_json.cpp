/*
 * Checks the size and then the nesting on the raw text, and only then lets the parser build a
 * value. The order matters: the depth scan is a flat loop that uses no stack per level, so deep
 * input is turned away before any real parsing.
 */
#include "engine/platform/safe_json.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {

int SafeJson::nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped quote does not end the string: in "a\"[" the bracket is still text and
            // adds no level.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Siblings do not add up: [[],[]] gives 2, and so does {"a":[1]}.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Stray closers stop at zero, so they cannot hide later nesting: "]][" still gives 1.
            depth = std::max(0, depth - 1);
        }
    }
    return deepest;
}

std::optional<nlohmann::json> SafeJson::parse(std::string_view text, std::string& error,
                                              SafeJsonDef def) {
    if (text.size() > def.maxBytes) {
        error = cat("the document is larger than ", def.maxBytes, " bytes");
        return std::nullopt;
    }
    if (nestingDepth(text) > def.maxDepth) {
        error = cat("the document nests deeper than ", def.maxDepth, " levels");
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (value.is_discarded()) {
        error = "the document is not valid JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
