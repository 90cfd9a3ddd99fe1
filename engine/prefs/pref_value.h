#pragma once
// The typed value behind a preference key, shared by the store, its file format and its writer.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What a key holds; None for an absent key.
enum class PrefType { None, Int, Float, String };

/// One stored value. It keeps the type it was written with. The alternatives are in the order
/// of PrefType after None, which prefTypeOf relies on.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// A key with its value, as held in a snapshot and in the file.
struct PrefEntry {
    std::string key;
    PrefValue value;
};

/// The values handed from the main thread to the writer: a plain copy, in no particular order.
using PrefSnapshot = std::vector<PrefEntry>;

/// The type tag of a stored value.
inline PrefType prefTypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index() + 1);
}

}  // namespace engine
