#pragma once
// The document the remote-configuration service serves: one JSON object from key to
// value, at most 1 MiB. Anything else is refused with the reason; nothing here throws.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk::remoteconfig {

class ConfigDocument {
  public:
    using Values = std::map<std::string, std::string>;
    /// Key → value text (see ConfigValue); null values are left out.
    static std::optional<Values> parse(std::string_view text, std::string& error);
    /// A JSON value as the text a ConfigValue keeps.
    static std::string textOf(const nlohmann::json& value);
};

}  // namespace sdk::remoteconfig
