#pragma once
// CRC-32 (the zlib / PNG polynomial), fed piece by piece. Guards preference files against
// damage that still parses, such as a flipped digit.

#include <cstdint>
#include <string_view>

namespace engine {

class Crc32 {
  public:
    /// Adds these bytes to the running checksum.
    void update(std::string_view bytes);
    /// The checksum of every byte added so far.
    std::uint32_t value() const { return ~state_; }

  private:
    std::uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace engine
