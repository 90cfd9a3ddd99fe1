/*
 * Parses the served document into a flat map of texts, reporting a refusal through the error
 * argument.
 */
#include "sdk/remoteconfig/config_document.h"

#include "engine/platform/safe_json.h"

namespace sdk::remoteconfig {

std::string ConfigDocument::textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    // With the replace handler, invalid UTF-8 inside an object or array becomes a replacement
    // character instead of making dump throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ConfigDocument::Values> ConfigDocument::parse(std::string_view text,
                                                            std::string& error) {
    auto doc = engine::SafeJson::parse(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        error = "the document is not a JSON object of key: value";
        return std::nullopt;
    }
    Values values;
    // A null stored as empty text would hide the key's default.
    for (auto& [key, value] : doc->items())
        if (!value.is_null()) values[key] = textOf(value);
    return values;
}

}  // namespace sdk::remoteconfig
