#pragma once
// One remote value, kept as text and read through typed views:
//   boolean: true for "true", "t", "yes", "y", "on", "1" (any case); false for everything
//            else ("false", "0", "", and values of another kind);
//   double:  the text as a number, 0 when it is not one;
//   long:    the double view truncated toward zero;
//   string:  the text itself.
// JSON values become text as JSON writes them: true → "true", 2.5 → "2.5"; strings keep
// their characters; objects and arrays their JSON.

#include <string>

namespace sdk::remoteconfig {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    bool BooleanValue() const;
    double DoubleValue() const;
    long long LongValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }

  private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace sdk::remoteconfig
