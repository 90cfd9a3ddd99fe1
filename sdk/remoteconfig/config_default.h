#pragma once
// A default given to SetDefaultsAsync: a boolean, a number or a text, kept as the text a
// ConfigValue reads.

#include <string>

namespace sdk::remoteconfig {

class ConfigDefault {
  public:
    ConfigDefault(bool v) : text_(v ? "true" : "false") {}
    ConfigDefault(int v) : text_(std::to_string(v)) {}
    ConfigDefault(long long v) : text_(std::to_string(v)) {}
    ConfigDefault(double v);
    ConfigDefault(const char* v) : text_(v ? v : "") {}
    ConfigDefault(std::string v) : text_(std::move(v)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace sdk::remoteconfig
