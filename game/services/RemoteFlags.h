#pragma once
// A copy of the remote values that a worker thread fills and hands to the main thread.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class RemoteKind { Number, Boolean, Text };

/// One value read from the service, as the table's kind says.
struct RemoteValue {
    RemoteKind kind = RemoteKind::Boolean;
    bool boolean = false;
    double number = 0;
    std::string text;
};

struct RemoteFlags {
    std::vector<RemoteValue> values;  // one per row of the flag table, in order
};

/// A remote number for a 16-bit field: truncated toward zero and saturated to the field's
/// range; not a number reads 0.
std::int16_t toInt16Field(double value);

}  // namespace game
